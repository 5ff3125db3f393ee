#pragma once
#include "catalog/frmcat_regulados_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

class QLabel;
class QLineEdit;

// "Listado de Productos Regulados" (VC8): every regulated-product rule; opens the edit window. Read once
// when it opens.
class frmCat_ReguladosCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ReguladosCon(const shell::ArgumentosVentana& argumentos = {});
    void Cargar();
    void Nuevo();
    void Modificar();

protected:
    void alAbrir() override { Cargar(); }

private:
    ui::Lista<frmCat_ReguladosLogica::Regulado> lvData_;
};

// "Articulos Regulados": one rule (new, or the one named) and the customers excepted from it.
class frmCat_ReguladosData : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        bool nuevo = true;
        qint64 idRegulado = 0;
    };
    static frmCat_ReguladosData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ReguladosData(const Apertura& apertura);

    // Saves the rule; true when it was stored (the window keeps the id the server gave).
    bool Grabar();
    void AgregarExcepcion();
    void RemoverExcepcion();
    void BuscarArticulo();
    // Reloads the exceptions of the rule shown.
    void CargarExcepciones();
    qint64 idRegulado() const { return idRegulado_; }

protected:
    void alAbrir() override;
    void alReactivar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void cargarRegla();

    bool nuevo_;
    qint64 idRegulado_;
    QLineEdit* IdArticulo_;
    QLabel* Articulo_;
    QLabel* Tipo_;
    QLineEdit* Maximo_;
    QLineEdit* Dias_;
    ui::Lista<frmCat_ReguladosLogica::Excepcion> lvData_;
};
