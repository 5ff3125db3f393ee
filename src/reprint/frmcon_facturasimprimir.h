#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QString>
#include <QVariant>
#include <memory>

class QLabel;
class QPushButton;

namespace layouts {
class arFacturaJWFel;
class arFacturaOstrelCA;
}  // namespace layouts
namespace print {
class DirectForm;
}
namespace print::report {
class PreviewWindow;
}

// "Seleccione Documento a Imprimir": what can be printed again of one invoice whose series prints in a
// chooser format (the invoice itself, the cash receipt of its payment, its pick list) and the invoice
// view. Opened by the reprint dispatcher with the values "Factura" (series-number), "Serie" and "Numero";
// it stays open after each print, so another copy or the receipt can follow.
class frmCon_FacturasImprimir : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCon_FacturasImprimir(const shell::ArgumentosVentana& argumentos = {});

    // The invoice in its series' current format ('A'): the direct layouts at once with the series' paper
    // length; 109, 113, 114 and 115 after the legend prompt and the certification; 125 after the
    // certification alone. Any other format prints nothing and says nothing.
    static void ImprimirFactura(const QString& serie, int numero);

    // The chooser's direct layouts: the invoicing form's declarations placed with the chooser's own
    // offsets, read from the series' section. Throw on a failure half way (nothing reaches the paper).
    static void ImprimirFormato98(const QString& serie, int numero, double largo);
    static void ImprimirFormato99(const QString& serie, int numero, double largo);
    // As at issue, but the total and the amount in words come from the sum rounded to cents half to even.
    static void ImprimirFormato100(const QString& serie, int numero, double largo);
    static void ImprimirFormato110(const QString& serie, int numero, double largo);
    static void ImprimirFormato112(const QString& serie, int numero, double largo);
    // The chooser's placing routine: `valor` at x + FX, y + FY centimetres.
    static void ImprimirXY(double x, double y, const QVariant& valor);
    static print::DirectForm& Forma();

    // The FEL designs filled as at issue and previewed, never printed without the user: 115 with its
    // copy caption, 125 with its design caption whatever the legend; a cancelled invoice carries the
    // cancelled stamp. Throw when the invoice cannot be read.
    static std::shared_ptr<layouts::arFacturaJWFel> ImprimirFormato115(const QString& serie, int numero, short leyenda);
    static std::shared_ptr<layouts::arFacturaOstrelCA> ImprimirFormato125(const QString& serie, int numero, short leyenda);

    // The cash receipt `cctran`-`ccnum` on [CAJA] PRNRECIBOS's printer (the current one when none
    // matches). A failed read shows one error and prints nothing; false then.
    static bool ImprimirRecibo(const QString& cctran, int ccnum);

    // The invoice's pick list previewed, from which the user prints.
    static print::report::PreviewWindow* ImprimirPickList(const QString& serie, int numero);

public slots:
    void cFactura_Click();
    void cRecibo_Click();
    void cCheck_Click();
    void cDetalle_Click();

private:
    void construir();
    int numero() const;

    QLabel* Factura_ = nullptr;
    QLabel* Serie_ = nullptr;
    QLabel* Numero_ = nullptr;
};
