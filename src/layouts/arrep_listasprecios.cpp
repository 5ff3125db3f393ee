/*
 * Builds a landscape price list as a banded layout and, in a separate step, binds it to its data.
 * The layout function places the named controls and registers the handlers that shade each row and
 * work out its discount, gain and margin. The filler then looks controls up by those same names to
 * set sources, captions and visibility, so a renamed control must change in both places. Fill the
 * layout before running it, because until then neither the main report nor the nested customer
 * report has a source.
 */
#include "layouts/arrep_listasprecios.h"

#include "base/globales.h"
#include "base/texto.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "shell/zcommon.h"

namespace layouts {

using namespace print::report;

namespace {

const QColor kGris(0xC0, 0xC0, 0xC0);

// Callers pass the horizontal alignment alone, since vertical centring is added here. The height
// is fixed at 240 twips, so a taller caption has to adjust the rectangle afterwards.
Control etiqueta(const QString& nombre, double x, double y, double ancho, const QString& texto, int alineacion = Qt::AlignLeft,
                 bool negrita = false, int puntos = 8)
{
    Control c;
    c.name = nombre;
    c.kind = ControlKind::Label;
    c.rect = QRectF(x, y, ancho, 240);
    c.caption = texto;
    c.alignment = alineacion | Qt::AlignVCenter;
    c.font = QFont(QStringLiteral("Arial"), puntos, negrita ? QFont::Bold : QFont::Normal);
    return c;
}

// Starts from an empty label and turns it into a bound field. The top is fixed at 20 twips for use
// in a detail row; a field placed elsewhere must be moved.
Control campo(const QString& nombre, double x, double ancho, const QString& columna, const QString& formato = {},
              int alineacion = Qt::AlignLeft)
{
    Control c = etiqueta(nombre, x, 20, ancho, {}, alineacion);
    c.kind = ControlKind::Field;
    c.dataField = columna;
    c.outputFormat = formato;
    return c;
}

// The rows of a statement, read once per run; a failed call has been shown by the connection pattern.
class FuenteSentencia : public DataSource {
public:
    // Building the source is what runs the query, so an instance should be created just when rows
    // are wanted.
    explicit FuenteSentencia(const db::Statement& s) { ok_ = Funciones::Consultar(s, rs_); }
    QStringList columns() const override
    {
        QStringList c;
        for (int i = 0; ok_ && i < rs_.columnCount(); ++i) c << rs_.columnName(i);
        return c;
    }
    // Copies the current row and then advances, so the end test at the top also covers an empty
    // result. Values go out in the same column order as columns(), which is how a value is matched
    // to its name.
    bool next(QVariantList& fila) override
    {
        if (!ok_ || rs_.eof()) return false;
        fila.clear();
        for (int i = 0; i < rs_.columnCount(); ++i) fila << rs_.field(i).toVariant();
        rs_.next();
        return true;
    }
    // A failed query and an empty one both make next() return false; this text is what tells them
    // apart.
    QString error() const override { return ok_ ? QString() : QStringLiteral("No se pudo leer el origen del reporte"); }

private:
    db::RecordSet rs_;
    bool ok_ = false;
};

// The lambda keeps its own copy of the statement, since callers pass temporaries that are gone by
// the time the factory is called. Each call builds a new source and so queries again from the
// first row.
SourceFactory fuente(const db::Statement& s)
{
    return [s] { return std::make_unique<FuenteSentencia>(s); };
}

// The customers' section: one field per row.
std::shared_ptr<Report> arSys_BodegasSel()
{
    auto r = std::make_shared<Report>(QStringLiteral("arSys_BodegasSel"));
    Section& d = r->detail();
    d.height = 240;
    d.add(campo(QStringLiteral("Bodega"), 0, 9000, QStringLiteral("Bodega")));
    return r;
}

}  // namespace

std::shared_ptr<Report> arRep_ListasPrecios()
{
    auto r = std::make_shared<Report>(QStringLiteral("arRep_ListasPrecios"));
    r->page.landscape = true;
    r->page.left = r->page.right = r->page.top = r->page.bottom = 720;
    const double ancho = r->page.printWidth();  // 13,680 twips

    Section& ph = r->pageHeader();
    ph.height = 1500;
    Control logo;
    logo.name = QStringLiteral("LogCorp");
    logo.kind = ControlKind::Image;
    logo.rect = QRectF(0, 0, 1800, 700);
    ph.add(logo);
    // The 12-point letter is itself 240 twips high, so the default label height would leave it no
    // room; the control is enlarged through the reference that add() returns.
    ph.add(etiqueta(QStringLiteral("NomCorp"), 1900, 0, ancho - 1900, {}, Qt::AlignLeft, true, 12)).rect.setHeight(320);
    ph.add(etiqueta(QStringLiteral("lReporte"), 1900, 340, ancho - 1900, QStringLiteral("LISTADO DE PRECIOS ESPECIALES"), Qt::AlignLeft, true, 10));
    ph.add(etiqueta(QStringLiteral("lRango"), 1900, 620, ancho - 1900, {}));
    ph.add(etiqueta(QStringLiteral("lTipo"), 1900, 860, ancho - 1900, {}));
    // Positions and widths are repeated by hand in the detail fields below, so a column must be
    // moved in both. Columns are 50 twips apart, and the last ends at 12700 + 950 = 13,650, inside
    // the 13,680 available.
    const struct {
        const char* nombre;
        const char* texto;
        double x, ancho;
        int alinea;
    } titulos[] = {
        {"tCodigo", "CODIGO", 0, 900, Qt::AlignLeft},          {"tArticulo", "ARTICULO", 950, 2900, Qt::AlignLeft},
        {"tProveedor", "PROVEEDOR", 3900, 1900, Qt::AlignLeft}, {"tCosto", "COSTO", 5850, 950, Qt::AlignRight},
        {"tGeneral", "GENERAL", 6850, 950, Qt::AlignRight},     {"tDescuento", "DESCUENTO", 7850, 1050, Qt::AlignRight},
        {"tEspecial", "ESPECIAL", 8950, 950, Qt::AlignRight},   {"tGanancia", "GANANCIA", 9950, 950, Qt::AlignRight},
        {"tMargen", "MARGEN", 10950, 950, Qt::AlignRight},      {"tEstado", "ESTADO", 11950, 700, Qt::AlignHCenter},
        {"tVence", "VENCE", 12700, 950, Qt::AlignLeft},
    };
    for (const auto& t : titulos) ph.add(etiqueta(QLatin1String(t.nombre), t.x, 1200, t.ancho, QLatin1String(t.texto), t.alinea, true));
    Control linea;
    linea.name = QStringLiteral("Line1");
    linea.kind = ControlKind::Line;
    linea.rect = QRectF(0, 1460, ancho, 0);
    ph.add(linea);

    Section& d = r->detail();
    d.height = 280;
    const QString dinero = QStringLiteral("#,##0.00");
    d.add(campo(QStringLiteral("IdArticulo"), 0, 900, QStringLiteral("IdArticulo")));
    d.add(campo(QStringLiteral("Descripcion"), 950, 2900, QStringLiteral("Descripcion")));
    d.add(campo(QStringLiteral("Proveedor"), 3900, 1900, QStringLiteral("Proveedor")));
    d.add(campo(QStringLiteral("fCosto"), 5850, 950, QStringLiteral("Costo"), dinero, Qt::AlignRight));
    d.add(campo(QStringLiteral("PrecioOriginal"), 6850, 950, QStringLiteral("PrecioOriginal"), dinero, Qt::AlignRight));
    // Discount, gain and margin are plain labels because no column feeds them; the before-print
    // handler writes their captions for each row.
    d.add(etiqueta(QStringLiteral("fDescuento"), 7850, 20, 1050, {}, Qt::AlignRight));
    d.add(campo(QStringLiteral("PrecioEspecial"), 8950, 950, QStringLiteral("PrecioEspecial"), dinero, Qt::AlignRight));
    d.add(etiqueta(QStringLiteral("fGanancia"), 9950, 20, 950, {}, Qt::AlignRight));
    d.add(etiqueta(QStringLiteral("fMargen"), 10950, 20, 950, {}, Qt::AlignRight));
    d.add(campo(QStringLiteral("Estado"), 11950, 700, QStringLiteral("Estado"), {}, Qt::AlignHCenter));
    d.add(campo(QStringLiteral("Vence"), 12700, 950, QStringLiteral("Vence"), QStringLiteral("dd-mmm-yy")));
    // The shading flips before each row from white, so the first row is grey.
    r->onReportStart([](Report& rep) { rep.detail().backColor = Qt::white; });
    // Runs once the row's fields hold their text, which it reads back. With cost 80.00, general
    // price 120.00 and special price 100.00, it writes a discount of 20.00, a gain of 20.00 and a
    // margin of 25.00%.
    d.onBeforePrint([](Report& rep) {
        Section& s = rep.detail();
        s.backColor = s.backColor == QColor(Qt::white) ? kGris : QColor(Qt::white);
        // What the row shows is what is computed with.
        const auto leer = [&rep](const char* nombre) { return Funciones::ADecimal(rep.control(QLatin1String(nombre)).caption); };
        const base::Decimal costo = leer("fCosto"), general = leer("PrecioOriginal"), especial = leer("PrecioEspecial");
        const QString f = QStringLiteral("##,##0.00");
        rep.control(QStringLiteral("fDescuento")).caption = print::format(general - especial, f);
        // The margin divides by the cost, so a zero cost prints N/A instead. The test sees the
        // displayed amount, so a cost that rounds to 0.00 counts as zero too.
        if (costo.esCero()) {
            rep.control(QStringLiteral("fGanancia")).caption = QStringLiteral("N/A");
            rep.control(QStringLiteral("fMargen")).caption = QStringLiteral("N/A");
        } else {
            rep.control(QStringLiteral("fGanancia")).caption = print::format(especial - costo, f);
            // The margin is measured against the cost, not the selling price: a gain of 20 on a
            // cost of 80 gives 25%, where against the price of 100 it would be 20%.
            rep.control(QStringLiteral("fMargen")).caption =
                print::format((especial - costo).dividido(costo, 10) * base::Decimal(100), f) + QStringLiteral("%");
        }
    });

    Section& pf = r->pageFooter();
    pf.height = 360;
    Control pie;
    pie.name = QStringLiteral("Line2");
    pie.kind = ControlKind::Line;
    pie.rect = QRectF(0, 40, ancho, 0);
    pf.add(pie);
    pf.add(etiqueta(QStringLiteral("lUsuario"), 0, 80, 3000, {}));
    pf.add(etiqueta(QStringLiteral("lPagina"), ancho - 2400, 80, 800, QStringLiteral("PAGINA:"), Qt::AlignRight));
    // Made as an unbound field, then switched to a page-number summary and lowered from 20 to 80
    // twips to line up with the footer labels.
    Control n = campo(QStringLiteral("fPagina"), ancho - 1550, 500, {}, {}, Qt::AlignRight);
    n.rect.moveTop(80);
    n.kind = ControlKind::Summary;
    n.summary = Summary::PageNumber;
    pf.add(n);
    pf.add(etiqueta(QStringLiteral("lDe"), ancho - 1000, 80, 400, QStringLiteral("DE:"), Qt::AlignRight));
    // The copy keeps the top, width, alignment and kind of the page number, so just the name, the
    // summary and the left edge change.
    Control m = n;
    m.name = QStringLiteral("fPaginas");
    m.summary = Summary::PageCount;
    m.rect.moveLeft(ancho - 550);
    pf.add(m);

    Section& rf = r->reportFooter();
    rf.height = 700;
    rf.add(etiqueta(QStringLiteral("lClientes"), 0, 150, 6000, QStringLiteral("Clientes afectos a este Listado de Precios"), Qt::AlignLeft, true));
    Control sub;
    sub.name = QStringLiteral("srBodegas");
    sub.kind = ControlKind::Subreport;
    sub.rect = QRectF(0, 450, 9000, 240);
    // The nested report gets its layout here but no rows; LlenarListaPrecios gives it its own
    // source.
    sub.subreport = arSys_BodegasSel();
    rf.add(sub);
    return r;
}

void LlenarListaPrecios(Report& r, const ListaPreciosReporte& datos)
{
    r.setSource(fuente(db::Statement::procedure(QStringLiteral("xopGetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("02"))
                           .integer(QStringLiteral("IdListaPrecios"), datos.idListaPrecios)));
    // The nested report is reached through its host control, and both are checked before use. It
    // has a separate source because its rows are customers, not articles.
    if (Control* sub = r.findControl(QStringLiteral("srBodegas")); sub && sub->subreport)
        sub->subreport->setSource(fuente(db::Statement::procedure(QStringLiteral("xopGetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("03"))
                                             .text(QStringLiteral("IdListaPrecios"), QString::number(datos.idListaPrecios))));
    r.control(QStringLiteral("NomCorp")).caption = Sesion::gNomCorp;
    r.control(QStringLiteral("lRango")).caption = datos.descripcion;
    r.control(QStringLiteral("lTipo")).caption = QStringLiteral("MONEDA:  ") + datos.moneda;
    r.control(QStringLiteral("lUsuario")).caption = Sesion::gIdUsuario;
    r.control(QStringLiteral("LogCorp")).picture = zCommon::Logo().toImage();
    // Visibility is assigned either way, so filling the same layout again with costs allowed
    // brings the fields back. The discount stays visible because it comes from the two prices and
    // reveals nothing of the cost.
    for (const char* c : {"fCosto", "fGanancia", "fMargen"}) r.control(QLatin1String(c)).visible = datos.conCostos;
}

}  // namespace layouts
