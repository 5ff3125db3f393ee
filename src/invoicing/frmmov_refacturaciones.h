#pragma once
#include "invoicing/frmmov_refacturaciones_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QString>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidgetItem;

namespace ui {
class Grilla;
}

// "Refacturacion": replaces an issued invoice by a new one when its date, its customer's data or its
// prices must change. Three steps on one window: the invoice (series and number), the reasons and notes,
// and the new prices (only with "Por Cambio en Precios"). "Re Facturar" has the server cancel the old
// invoice, take it back with a credit note and issue the new one (xopSetRefactura 'A'); the note is then
// certified and printed by the note profile (GFACE) and the new invoice by its series' format. New
// prices typed in step 2 wait on the server for the confirmation and are thrown away when the user
// leaves the invoice. Opened by the menu (VM15 without the key SAP).
class frmMov_Refacturaciones : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmMov_Refacturaciones(const shell::ArgumentosVentana& argumentos = {});

    int paso() const { return paso_; }
    bool facturaValida() const { return facturaValida_; }

public slots:
    void CargarSeries();
    void Reiniciar();
    void MostrarPaso(int paso);
    // The invoice look-up of step 0 (Enter in Numero, and leaving it).
    void BuscarFactura();
    void Siguiente();
    void Anterior();
    void Refacturar();

protected:
    void alAbrir() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void construir();
    void CargarPrecios();
    void PrecioEditado(QTableWidgetItem* celda);
    void DescartarPrecios();

    QFrame* pasos_[3] = {};
    QLabel* men_[3] = {};
    QComboBox* cbSerie_ = nullptr;
    QLineEdit* Numero_ = nullptr;
    QLabel* Cliente_ = nullptr;
    QLabel* Nit_ = nullptr;
    QLabel* Fecha_ = nullptr;
    QLabel* Vendedor_ = nullptr;
    QCheckBox* chkFecha_ = nullptr;
    QCheckBox* chkCliente_ = nullptr;
    QCheckBox* chkPrecios_ = nullptr;
    QLineEdit* Notas_ = nullptr;
    ui::Grilla* vsData_ = nullptr;
    // The lines step 2 shows, in the grid's order (its data row n is the (n-1)th).
    std::vector<frmMov_RefacturacionesLogica::LineaPrecio> lineas_;
    QPushButton* Anterior_ = nullptr;
    QPushButton* Siguiente_ = nullptr;
    QPushButton* ReFacturar_ = nullptr;

    int paso_ = 0;
    bool facturaValida_ = false;
    QString numeroBuscado_;          // the number the last look-up read
    bool preciosPendientes_ = false; // new prices stored on the server for this re-invoicing
    bool cargandoPrecios_ = false;
};
