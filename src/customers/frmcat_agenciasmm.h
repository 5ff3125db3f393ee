#pragma once
#include "customers/comun.h"
#include "shell/registro.h"
#include "ui/ventana.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace ui {
class CajaFecha;
}

// Minimums and maximums of one agency (its number in the Tag; the opener sets the caption
// "Maximos y Minimos =>" + the agency's name): single edits, a suggestion from past sales exported to
// a workbook, a workbook loaded back, and the current values exported.
class frmCat_AgenciasMM : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_AgenciasMM(const shell::ArgumentosVentana& argumentos = {});

public slots:
    // Reloads the grid; on every activation and when the edit form closes.
    void GetMM();
    void Insertar();
    void Descargar();
    void Generar();
    void Cargar();
    void Editar(const QString& idPresentacion);

protected:
    void showEvent(QShowEvent* event) override;
    void alReactivar() override { GetMM(); }

private:
    void avanzar();
    QTableWidget* vsData_ = nullptr;
    QTableWidget* vsExcel_ = nullptr;
    QComboBox* cbP_ = nullptr;
    ui::CajaFecha* FechaInicial_ = nullptr;
    ui::CajaFecha* FechaFinal_ = nullptr;
    QLineEdit* PMaximo_ = nullptr;
    QLabel* Periodos_ = nullptr;
    QLabel* Asterisco_ = nullptr;
    int paso_ = 0;
};

// "Adicionar MM": finds a presentation; Enter on a row opens its edit form for the agency and closes.
// Opened with {the minimum and maximum window, false, agency}.
class frmCat_AgenciasMMAdd : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_AgenciasMMAdd(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Buscar();
    void Elegir();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> origen_;
    QLineEdit* Consulta_ = nullptr;
    QTableWidget* vsArticulos_ = nullptr;
};

// "Modificar Máximos y Mínimos": one presentation (the Tag) of an agency ({"IdAgencia", number}).
class frmCat_AgenciasMMData : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_AgenciasMMData(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Grabar();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString idAgencia_;
    bool abierta_ = false;
    QLineEdit* Maximo_ = nullptr;
    QLineEdit* Minimo_ = nullptr;
};
