/*
 * Holds the widget side of the invoice-series editor: pointers to the entries, the mode it was
 * opened in, and the values from opening that a save needs. The entries leave as one Valores
 * through valores(), and a refusal comes back to avisar() as an Aviso naming a control and perhaps
 * a tab.
 */
#pragma once
#include "catalog/frmcat_seriesfacturasdata_logica.h"
#include "ui/ventanadatos.h"

#include <QHash>

// Forward declarations are enough here because the class holds these widgets only by pointer; a
// member held by value would need the full header.
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

namespace ui {
class CajaCuenta;
class CajaFecha;
}

// "Series Facturas": the invoice-series record on five tabs, new or the series named. A successful save
// announces the series (`grabado`) and closes. The checks and statements live in
// frmCat_SeriesFacturasDataLogica.
class frmCat_SeriesFacturasData : public ui::VentanaDatos {
    Q_OBJECT
public:
    // A default Apertura means a new series. To open a stored one, set nuevo to false as well:
    // filling serie alone does not clear the flag.
    struct Apertura {
        bool nuevo = true;
        QString serie;
    };
    static frmCat_SeriesFacturasData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_SeriesFacturasData(const Apertura& apertura);

public slots:
    void Grabar();

protected:
    void alAbrir() override;
    void alReactivar() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void construir();
    QWidget* pestanaGeneral();
    QWidget* pestanaContable();
    QWidget* pestanaImpresion();
    QWidget* pestanaFECA();
    QWidget* pestanaSAP();
    template <typename W>
    W* campo(QWidget* padre, const char* nombre);
    QLineEdit* caja(QWidget* padre, const char* nombre, int largo = 0);
    QLineEdit* cajaDigitos(QWidget* padre, const char* nombre, int largo);
    QComboBox* lista(QWidget* padre, const char* nombre);
    void cargar();
    void aplicarSerieUnica();
    void alElegirTipo();
    void alElegirMoneda();
    void alElegirSucursal();
    void alElegirCentro();
    void llenarSeriesPedido();
    void llenarTransacciones(const QString& propia);
    frmCat_SeriesFacturasDataLogica::Valores valores() const;
    void avisar(const frmCat_SeriesFacturasDataLogica::Aviso& aviso);

    bool nuevo_;
    QString serieAbierta_;
    QString sfUnica_;
    // Kept apart from the text of correlativo_, which the user can edit. Loaded at 120 and retyped
    // as 150, the save sends Correlativo 150 and oCorrelativo 120.
    qint64 oCorrelativo_ = 0;
    // The entries by their names, for the one a refusal focuses.
    QHash<QString, QWidget*> campos_;

    // Every widget pointer from here on starts null, so nothing may use them before the window is
    // built.
    QTabWidget* tabs_ = nullptr;
    QLineEdit *serie_ = nullptr, *descripcion_ = nullptr, *correlativo_ = nullptr, *largo_ = nullptr;
    QComboBox *tipo_ = nullptr, *moneda_ = nullptr, *cxc_ = nullptr, *seriePedido_ = nullptr, *formato_ = nullptr;
    QComboBox *tipoR_ = nullptr, *anula_ = nullptr, *checklist_ = nullptr, *agencia_ = nullptr, *ccNC_ = nullptr,
              *ccNA_ = nullptr;
    ui::CajaCuenta *cuentaCaja_ = nullptr, *cuentaClientes_ = nullptr, *cuentaIva_ = nullptr, *cuentaVentas_ = nullptr;
    QComboBox *sucursal_ = nullptr, *centro_ = nullptr, *seccion_ = nullptr, *face_ = nullptr;
    QLineEdit* establecimiento_ = nullptr;
    QCheckBox* exportaciones_ = nullptr;
    QLineEdit *razonSocial_ = nullptr, *nombreComercial_ = nullptr, *direccion_ = nullptr, *direccionRS_ = nullptr,
              *municipio_ = nullptr, *departamento_ = nullptr, *nit_ = nullptr, *codigoPostal_ = nullptr, *cai_ = nullptr;
    QLineEdit *hnEstablecimiento_ = nullptr, *hnPEmision_ = nullptr, *hnCodigoDoc_ = nullptr,
              *hnCorrelativoInicial_ = nullptr, *hnCorrelativoFinal_ = nullptr;
    ui::CajaFecha *hnFechaInicial_ = nullptr, *hnFechaFinal_ = nullptr;
    QComboBox *fesvTipoEstablecimiento_ = nullptr, *fesvTipoDTE_ = nullptr;
    QLineEdit *fesvCodigoEstablecimiento_ = nullptr, *fesvCodigoPOS_ = nullptr, *fesvZip_ = nullptr;
    // sapcc_ counts from 0 to 3, while the matching fields of Valores are numbered sapcc1 to
    // sapcc4.
    QLineEdit *sapCuentaEfectivo_ = nullptr, *sapCuentaTarjeta_ = nullptr, *sapcc_[4] = {};
    ui::Auditoria* auditoria_ = nullptr;
};
