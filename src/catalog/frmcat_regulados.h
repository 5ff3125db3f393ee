#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// "Listado de Productos Regulados" (VC8): every regulated-product rule; opens the edit window.
class frmCat_ReguladosCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ReguladosCon(const shell::ArgumentosVentana& argumentos = {});
    void Cargar();
    void Nuevo();
    void Modificar();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QTreeWidget* lvData_;
    bool cargada_ = false;
};

// "Articulos Regulados": one rule (its id in the Tag, 0 while new) and the customers excepted from it.
class frmCat_ReguladosData : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ReguladosData(const shell::ArgumentosVentana& argumentos = {});

    // Saves the rule; true when it was stored (the window keeps the id the server gave).
    bool Grabar();
    void AgregarExcepcion();
    void RemoverExcepcion();
    void BuscarArticulo();
    // Reloads the exceptions of the rule shown; the customer look-up calls it after adding one.
    void CargarExcepciones();
    qint64 idRegulado() const;

protected:
    void alReactivar() override;
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void cargarRegla();

    bool nuevo_;
    bool mostrada_ = false;
    QLineEdit* IdArticulo_;
    QLabel* Articulo_;
    QLabel* Tipo_;
    QLineEdit* Maximo_;
    QLineEdit* Dias_;
    QTreeWidget* lvData_;
};
