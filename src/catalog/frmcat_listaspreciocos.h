/*
 * Declares the window that edits one presentation's cost. Opening and reactivating both go through
 * cargar, which reads the price line again, and Grabar sends what the box then holds.
 */
#pragma once
#include "catalog/frmcat_listaspreciocos_logica.h"
#include "ui/ventana.h"

class QLabel;
class QLineEdit;

// "Modificacion Manual de Costo": the cost of the presentation of one price line.
class frmCat_ListasPreciosCos : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        qint64 idTabla = 0;   // the price line
        QString idArticulo, descripcion, presentacion;
    };
    static frmCat_ListasPreciosCos* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ListasPreciosCos(const Apertura& apertura);

    void Grabar();

protected:
    void alAbrir() override { cargar(); }
    void alReactivar() override { cargar(); }
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void construir(const Apertura& a);
    void cargar();

    qint64 idTabla_ = 0;
    // Comes from the price line read by cargar and names the record Grabar updates.
    qint64 idPresentacion_ = 0;
    QLabel* lWarn_ = nullptr;
    QLineEdit* Costo_ = nullptr;
};
