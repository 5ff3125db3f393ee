#pragma once
#include "customers/frmcat_agenciasmm_logica.h"
#include "shell/registro.h"
#include "ui/ventanadatos.h"
#include "ui/ventanalista.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace ui {
class CajaFecha;
}

// Minimums and maximums of one agency, under the caption "Maximos y Minimos =>" + the agency's name:
// single edits, a suggestion from past sales exported to a workbook, a workbook loaded back, and the
// current values exported.
class frmCat_AgenciasMM : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        qint64 idAgencia = 0;
        QString nombre;
    };
    static frmCat_AgenciasMM* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_AgenciasMM(const Apertura& apertura);

public slots:
    // Reloads the grid; when it opens, on every return and when the edit form closes.
    void GetMM();
    void Insertar();
    void Descargar();
    void Generar();
    void Cargar();
    void Editar(qint64 idPresentacion);

protected:
    void alAbrir() override { GetMM(); }
    void alReactivar() override { GetMM(); }

private:
    void avanzar();
    Apertura apertura_;
    ui::Lista<maxmin::FilaMM, ui::VistaTabla> vsData_;
    ui::Lista<maxmin::Sugerencia, ui::VistaTabla> vsExcel_;
    QComboBox* cbP_ = nullptr;
    ui::CajaFecha* FechaInicial_ = nullptr;
    ui::CajaFecha* FechaFinal_ = nullptr;
    QLineEdit* PMaximo_ = nullptr;
    QLabel* Periodos_ = nullptr;
    QLabel* Asterisco_ = nullptr;
    int paso_ = 0;
};

// "Adicionar MM": finds a presentation; Enter on a row opens its edit form for the agency and closes.
class frmCat_AgenciasMMAdd : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        qint64 idAgencia = 0;
    };
    static frmCat_AgenciasMMAdd* Abrir(QWidget* origen, const Apertura& apertura);
    frmCat_AgenciasMMAdd(QWidget* origen, const Apertura& apertura);

public slots:
    void Buscar();
    void Elegir();

private:
    QPointer<QWidget> origen_;
    Apertura apertura_;
    QLineEdit* Consulta_ = nullptr;
    ui::Lista<maxmin::Articulo, ui::VistaTabla> vsArticulos_;
};

// "Modificar Máximos y Mínimos": one presentation of an agency (the presentation is its Tag).
class frmCat_AgenciasMMData : public ui::VentanaDatos {
    Q_OBJECT
public:
    struct Apertura {
        qint64 idAgencia = 0;
        qint64 idPresentacion = 0;
    };
    static frmCat_AgenciasMMData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_AgenciasMMData(const Apertura& apertura);

public slots:
    void Grabar();

protected:
    void alAbrir() override;
    void alGrabar() override { Grabar(); }

private:
    Apertura apertura_;
    QLineEdit* Maximo_ = nullptr;
    QLineEdit* Minimo_ = nullptr;
    QLabel* IdArticulo_ = nullptr;
    QLabel* Articulo_ = nullptr;
    QLabel* Presentacion_ = nullptr;
    QLabel* Proveedor_ = nullptr;
    QLabel* IdUsuario_ = nullptr;
    QLabel* Fecha_ = nullptr;
};
