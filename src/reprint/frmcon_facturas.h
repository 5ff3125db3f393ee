#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QString>
#include <functional>
#include <memory>

class QAction;
class QDateEdit;
class QLineEdit;
class QTableWidget;

namespace layouts {
class arFacturaNorvesta;
}
namespace print::report {
class Report;
}

// "Consulta y Reimpresion de Facturas": the invoices of one series found by number or customer name in
// a date range; a double-click reprints one (ReimpresionFacturas). With FESv "S" two more tools mark an
// invoice to be mailed again and export its electronic document.
class frmCon_Facturas : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCon_Facturas(const shell::ArgumentosVentana& argumentos = {});

    // Reprints a certified FEL invoice (formats 247 to 249) with the legend 6, certifying it first when it
    // is still pending; any other format does nothing. Reads nothing of the window.
    static void outReImprimeFactura(const QString& serie, int numero);

    // The legacy layout filled for the invoice and previewed; `formatoAnterior` picks the branch printed
    // over the layout's own header (0: none). nullptr when the invoice could not be read (after its message).
    static std::shared_ptr<layouts::arFacturaNorvesta> ImprimirFormato50(const QString& serie, int numero, short leyenda,
                                                                         short formatoAnterior);

    // The multi-branch layouts: the invoice's issuer block from its electronic document, its FEL or GFACE
    // authorization, the legend and the print trail, in the preview of the layout's single instance
    // (refilled from the layout's own design when its preview is still open). nullptr when the document
    // could not be read (after its message); throws when its lines cannot be read.
    static std::shared_ptr<print::report::Report> ImprimirFormato247FEL(const QString& serie, int numero, short leyenda);
    static std::shared_ptr<print::report::Report> ImprimirFormato247GFACE(const QString& serie, int numero, short leyenda);
    static std::shared_ptr<print::report::Report> ImprimirFormato248FEL(const QString& serie, int numero, short leyenda);
    static std::shared_ptr<print::report::Report> ImprimirFormato248GFACE(const QString& serie, int numero, short leyenda);
    static std::shared_ptr<print::report::Report> ImprimirFormato249(const QString& serie, int numero, short leyenda);
    static std::shared_ptr<print::report::Report> ImprimirFormato250FEL(const QString& serie, int numero, short leyenda);
    static std::shared_ptr<print::report::Report> ImprimirFormato250GFACE(const QString& serie, int numero, short leyenda);
    static std::shared_ptr<print::report::Report> ImprimirFormato255(const QString& serie, int numero, short leyenda);
    static std::shared_ptr<print::report::Report> ImprimirFormato256(const QString& serie, int numero, short leyenda);
    static std::shared_ptr<print::report::Report> ImprimirFormato257(const QString& serie, int numero, short leyenda);
    static std::shared_ptr<print::report::Report> ImprimirFormato258(const QString& serie, int numero, short leyenda);
    static std::shared_ptr<print::report::Report> ImprimirFormato259(const QString& serie, int numero, short leyenda);
    static std::shared_ptr<print::report::Report> ImprimirFormato260(const QString& serie, int numero, short leyenda);
    static std::shared_ptr<print::report::Report> ImprimirFormato302(const QString& serie, int numero, short leyenda);

    // The export of the selected invoice's electronic document; until one is set, "Archivo" says it is not
    // available in this version.
    using Exportacion = std::function<void(const QString& serie, int numero)>;
    static void FijarExportacion(Exportacion exportacion);

public slots:
    void BuscarFacturas();
    void cFEL_Click();
    void GenerarArchivos();
    void vsData_DblClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construir();
    void abrirSeries();
    // The series and number of the selected data row; false when there is none.
    bool seleccion(QString& serie, int& numero) const;

    QLineEdit* Serie_ = nullptr;
    QDateEdit* fInicial_ = nullptr;
    QDateEdit* fFinal_ = nullptr;
    QLineEdit* Consulta_ = nullptr;
    QTableWidget* vsData_ = nullptr;
};
