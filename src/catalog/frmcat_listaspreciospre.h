#pragma once
#include "catalog/frmcat_listaspreciospre_logica.h"
#include "ui/ventana.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// "Precio": one line of a system price list, shown in the list's currency. It reads the line on every
// return to it, recomputes margins and prices as the user leaves a box, saves with one call and tells
// the opener the saved price and minimum (guardado). F10 leads to the manual cost change.
class frmCat_ListasPreciosPre : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        qint64 idTabla = 0;
        QString moneda;
    };
    static frmCat_ListasPreciosPre* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ListasPreciosPre(const Apertura& apertura);

    void Grabar();
    // F10.
    void ModificarCosto();

signals:
    void guardado(const QString& precio, const QString& minimo);

protected:
    void alAbrir() override;
    void alReactivar() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void construir();
    bool cargar();
    void aplicarTipo();
    frmCat_ListasPreciosPreLogica::Cajas cajas() const;
    void mostrar(const frmCat_ListasPreciosPreLogica::Cajas& c);
    void salir(QObject* caja);

    qint64 idTabla_ = 0;
    QString moneda_;
    base::Decimal precioCargado_, minimoCargado_;
    QString tipoCargado_;
    bool liquidacionCargada_ = false;

    QLabel* IDTabla_ = nullptr;
    QLabel* IDArticulo_ = nullptr;
    QLabel* DescripcionProd_ = nullptr;
    QLabel* Presentacion_ = nullptr;
    QLineEdit* Costo_ = nullptr;
    QLineEdit* Precio_ = nullptr;
    QLineEdit* Margen_ = nullptr;
    QLineEdit* Minimo_ = nullptr;
    QLineEdit* Margen_Minimo_ = nullptr;
    QComboBox* cbTipo_ = nullptr;
    QCheckBox* chkLiquidacion_ = nullptr;
    QPlainTextEdit* Notas_ = nullptr;
};
