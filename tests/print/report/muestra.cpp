#include "muestra.h"

#include <QDate>

using namespace print::report;

namespace muestra {

namespace {

class FuenteContada : public DataSource {
public:
    FuenteContada(QVector<QVariantList> datos, Lecturas* l) : datos_(std::move(datos)), l_(l)
    {
        if (l_) ++l_->aperturas;
    }
    QStringList columns() const override { return columnas(); }
    bool next(QVariantList& row) override
    {
        if (at_ >= datos_.size()) return false;
        row = datos_[at_++];
        if (l_) ++l_->filas;
        return true;
    }

private:
    QVector<QVariantList> datos_;
    Lecturas* l_;
    int at_ = 0;
};

Control texto(const QString& name, double x, double y, double w, double h, const QString& caption, int align = Qt::AlignLeft,
              bool bold = false)
{
    Control c;
    c.name = name;
    c.kind = ControlKind::Label;
    c.rect = QRectF(x, y, w, h);
    c.caption = caption;
    c.alignment = align | Qt::AlignVCenter;
    c.font = QFont(QStringLiteral("DejaVu Sans"), 7, bold ? QFont::Bold : QFont::Normal);
    return c;
}

Control campo(const QString& name, double x, double y, double w, double h, const QString& column, const QString& fmt = {},
              int align = Qt::AlignLeft, bool bold = false)
{
    Control c = texto(name, x, y, w, h, {}, align, bold);
    c.kind = ControlKind::Field;
    c.dataField = column;
    c.outputFormat = fmt;
    return c;
}

Control suma(const QString& name, double x, double y, const QString& column, Scope scope = Scope::Group)
{
    Control c = campo(name, x, y, 1300, 200, column, QStringLiteral("#,##0.00"), Qt::AlignRight, true);
    c.kind = ControlKind::Summary;
    c.summary = Summary::Sum;
    c.scope = scope;
    return c;
}

}  // namespace

QStringList columnas()
{
    return {QStringLiteral("REGION"), QStringLiteral("VENDEDOR"), QStringLiteral("NUMERO"), QStringLiteral("FECHA"),
            QStringLiteral("CLIENTE"), QStringLiteral("VALOR")};
}

QVector<QVariantList> filas(int cuantas)
{
    QVector<QVariantList> out;
    out.reserve(cuantas);
    const QDate inicio(2024, 3, 1);
    for (int i = 0; i < cuantas; ++i) {
        // Regions of 700 rows, sellers of 90 rows inside them, in the statement's order.
        const int region = i / 700;
        const int vendedor = (i % 700) / 90;
        const qint64 centavos = 1000 + (i * 7919) % 250000;
        out.append({QStringLiteral("R%1").arg(region + 1, 2, 10, QLatin1Char('0')), QStringLiteral("V%1").arg(vendedor + 1, 3, 10, QLatin1Char('0')),
                    i + 1, inicio.addDays(i % 28), QStringLiteral("Cliente %1").arg(i % 317), double(centavos) / 100.0});
    }
    return out;
}

std::shared_ptr<Report> reporte(const QVector<QVariantList>& datos, Lecturas* lecturas)
{
    auto r = std::make_shared<Report>(QStringLiteral("arMuestra"));
    r->page.left = 720;
    r->page.right = 720;
    r->page.top = 720;
    r->page.bottom = 720;
    r->setSource([datos, lecturas] { return std::make_unique<FuenteContada>(datos, lecturas); });

    Section& rh = r->reportHeader();
    rh.height = 900;
    rh.add(texto(QStringLiteral("NomCorp"), 0, 0, 10800, 300, QStringLiteral("Distribuidora de Prueba, S.A."), Qt::AlignLeft, true))
        .font.setPointSize(12);
    rh.add(texto(QStringLiteral("lReporte"), 0, 330, 10800, 250, QStringLiteral("REPORTE DE FACTURACION"), Qt::AlignLeft, true));
    rh.add(texto(QStringLiteral("lRangos"), 0, 600, 10800, 220, QStringLiteral("DE:  01-Mar-2024  A:  31-Mar-2024")));

    Section& ph = r->pageHeader();
    ph.height = 300;
    ph.add(texto(QStringLiteral("tNumero"), 0, 40, 1000, 220, QStringLiteral("NUMERO"), Qt::AlignLeft, true));
    ph.add(texto(QStringLiteral("tFecha"), 1100, 40, 1300, 220, QStringLiteral("FECHA"), Qt::AlignLeft, true));
    ph.add(texto(QStringLiteral("tCliente"), 2500, 40, 4000, 220, QStringLiteral("CLIENTE"), Qt::AlignLeft, true));
    ph.add(texto(QStringLiteral("tValor"), 9400, 40, 1300, 220, QStringLiteral("VALOR"), Qt::AlignRight, true));
    Control linea;
    linea.name = QStringLiteral("Line1");
    linea.kind = ControlKind::Line;
    linea.rect = QRectF(0, 290, 10800, 0);
    ph.add(linea);

    Section& ghR = r->addGroup(QStringLiteral("ghRegion"), QStringLiteral("gfRegion"), QStringLiteral("REGION"));
    ghR.height = 300;
    ghR.add(texto(QStringLiteral("lRegion"), 0, 50, 900, 220, QStringLiteral("REGION:"), Qt::AlignLeft, true));
    ghR.add(campo(QStringLiteral("fRegion"), 900, 50, 1500, 220, QStringLiteral("REGION"), {}, Qt::AlignLeft, true));
    Section& ghV = r->addGroup(QStringLiteral("ghVendedor"), QStringLiteral("gfVendedor"), QStringLiteral("VENDEDOR"));
    ghV.height = 260;
    ghV.add(texto(QStringLiteral("lVendedor"), 300, 30, 1100, 220, QStringLiteral("VENDEDOR:")));
    ghV.add(campo(QStringLiteral("fVendedor"), 1400, 30, 1500, 220, QStringLiteral("VENDEDOR")));

    Section& d = r->detail();
    d.height = 230;
    Control fondo;
    fondo.name = QStringLiteral("shBack");
    fondo.kind = ControlKind::Rect;
    fondo.rect = QRectF(0, 0, 10800, 230);
    fondo.lineColor = Qt::transparent;
    fondo.backColor = QColor(0xE0, 0xE0, 0xE0);
    d.add(fondo);
    d.add(campo(QStringLiteral("fNumero"), 0, 5, 1000, 220, QStringLiteral("NUMERO")));
    d.add(campo(QStringLiteral("fFecha"), 1100, 5, 1300, 220, QStringLiteral("FECHA"), QStringLiteral("dd-mmm-yyyy")));
    d.add(campo(QStringLiteral("fCliente"), 2500, 5, 4000, 220, QStringLiteral("CLIENTE")));
    d.add(campo(QStringLiteral("fValor"), 9400, 5, 1300, 220, QStringLiteral("VALOR"), QStringLiteral("#,##0.00"), Qt::AlignRight));
    // The shape is grey at the start of each run and flips before each row, so the first row is white.
    r->onReportStart([](Report& rep) { rep.control(QStringLiteral("shBack")).backColor = QColor(0xE0, 0xE0, 0xE0); });
    d.onBeforePrint([](Report& rep) {
        Control& s = rep.control(QStringLiteral("shBack"));
        s.backColor = s.backColor == QColor(Qt::white) ? QColor(0xE0, 0xE0, 0xE0) : QColor(Qt::white);
    });

    Section& gfV = r->groupFooter(1);
    gfV.height = 300;
    gfV.add(texto(QStringLiteral("lTotalVendedor"), 5000, 40, 2000, 220, QStringLiteral("TOTAL VENDEDOR"), Qt::AlignLeft, true));
    gfV.add(campo(QStringLiteral("gfVendedorCodigo"), 7000, 40, 1000, 220, QStringLiteral("VENDEDOR"), {}, Qt::AlignLeft, true));
    gfV.add(suma(QStringLiteral("sVendedor"), 9400, 40, QStringLiteral("VALOR")));
    Section& gfR = r->groupFooter(0);
    gfR.height = 360;
    gfR.add(texto(QStringLiteral("lTotalRegion"), 5000, 60, 2000, 220, QStringLiteral("TOTAL REGION"), Qt::AlignLeft, true));
    gfR.add(campo(QStringLiteral("gfRegionCodigo"), 7000, 60, 1000, 220, QStringLiteral("REGION"), {}, Qt::AlignLeft, true));
    gfR.add(suma(QStringLiteral("sRegion"), 9400, 60, QStringLiteral("VALOR")));

    Section& pf = r->pageFooter();
    pf.height = 300;
    pf.add(texto(QStringLiteral("lUsuario"), 0, 60, 2000, 220, QStringLiteral("sys")));
    pf.add(texto(QStringLiteral("lPagina"), 8000, 60, 700, 220, QStringLiteral("PAGINA:")));
    Control n = campo(QStringLiteral("fPagina"), 8700, 60, 600, 220, {});
    n.kind = ControlKind::Summary;
    n.summary = Summary::PageNumber;
    pf.add(n);
    pf.add(texto(QStringLiteral("lDe"), 9300, 60, 400, 220, QStringLiteral("DE:")));
    Control m = n;
    m.name = QStringLiteral("fPaginas");
    m.summary = Summary::PageCount;
    m.rect.moveLeft(9700);
    pf.add(m);

    Section& rf = r->reportFooter();
    rf.height = 400;
    rf.add(texto(QStringLiteral("lGranTotal"), 5000, 100, 2000, 220, QStringLiteral("GRAN TOTAL"), Qt::AlignLeft, true));
    rf.add(suma(QStringLiteral("sTotal"), 9400, 100, QStringLiteral("VALOR"), Scope::Report));
    return r;
}

}  // namespace muestra
