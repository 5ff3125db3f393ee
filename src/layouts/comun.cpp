/*
 * Supplies what the layouts have in common: data sources for their rows, the values filled in by
 * control name, and a standard page footer. A source is a factory, so its query runs when the
 * report asks for data. LlenarComunes finds controls by name and therefore has to run after the
 * layout has added them.
 */
#include "layouts/comun.h"

#include "base/globales.h"
#include "db/recordset.h"
#include "print/report/builders.h"
#include "shell/conexion.h"
#include "shell/zcommon.h"

using namespace print::report;

namespace layouts {

namespace {

// Feeds the rows of an opened record set to a report, forward only. The end of the data and a
// failed query both make next() return false; error() tells them apart, being empty when the query
// worked.
class FuenteSentencia : public DataSource {
public:
    FuenteSentencia(db::RecordSet rs, bool ok) : rs_(std::move(rs)), ok_(ok)
    {
        // Reads the member rs_, since the parameter `rs` has been moved from. After a failed query
        // the column list stays empty.
        for (int i = 0; ok_ && i < rs_.columnCount(); ++i) columnas_ << rs_.columnName(i);
    }
    QStringList columns() const override { return columnas_; }
    bool next(QVariantList& fila) override
    {
        if (!ok_ || rs_.eof()) return false;
        fila.clear();
        for (int i = 0; i < columnas_.size(); ++i) fila << rs_.field(i).toVariant();
        // Advances after the row has been copied, so the record set always stands on the next
        // unread row.
        rs_.next();
        return true;
    }
    QString error() const override { return ok_ ? QString() : QStringLiteral("No se pudo leer el origen del reporte"); }

private:
    db::RecordSet rs_;
    bool ok_;
    QStringList columnas_;
};

}  // namespace

// The statement and cursor are captured by value, so the caller's may be gone by the time the
// query runs. Each call of the factory queries again.
SourceFactory Fuente(const db::Statement& sentencia, const QString& cursor)
{
    return [sentencia, cursor]() -> std::unique_ptr<DataSource> {
        db::RecordSet rs;
        // In the statement's order: every designer reads its rows once.
        const bool ok = Funciones::Consultar(sentencia, rs, cursor);
        return std::make_unique<FuenteSentencia>(std::move(rs), ok);
    };
}

SourceFactory FuenteSistema(const db::Statement& sentencia)
{
    return [sentencia]() -> std::unique_ptr<DataSource> {
        db::RecordSet rs;
        // The connection string is read when the factory runs. If the connection fails, `cn &&`
        // skips the query and the source reports the error.
        Funciones::Conexion cn(Sesion::gCadenaConexionSistema, QStringLiteral("S"), 0, true);
        const bool ok = cn && cn.Consultar(sentencia, rs);
        return std::make_unique<FuenteSentencia>(std::move(rs), ok);
    };
}

// Layouts lack some of these controls, so each one is tested before it is filled.
void LlenarComunes(Report& r)
{
    if (auto* c = r.findControl(QStringLiteral("NomCorp"))) c->caption = Sesion::gNomCorp;
    if (auto* c = r.findControl(QStringLiteral("lUsuario"))) c->caption = Sesion::gIdUsuario;
    if (auto* c = r.findControl(QStringLiteral("LogCorp"))) c->picture = zCommon::Logo().toImage();
}

// The page count is placed back from the right edge and the notice takes what is left: ancho -
// 7100, or 3700 for a width of 10800. A width of 7100 or less leaves it no room.
void PiePagina(Report& r, double ancho)
{
    const QFont letra(QStringLiteral("Arial"), 7);
    Section& pf = r.pageFooter();
    pf.height = 420;
    pf.add(line("linPie", {0, 40}, {ancho, 40}, 10));
    pf.add(label("lUsuario", {0, 100, 1800, 220}).withFont(letra));
    pf.add(field("fFechaImpresion", {1800, 100, 2600, 220}, "REPORTDATE", "dd-MMM-yyyy   HH:MM:SS").withFont(letra));
    pf.add(label("lDerechos", {4400, 100, ancho - 4400 - 2700, 220}, "Moravel Ventas - Todos los derechos reservados")
               .withFont(letra)
               .centred());
    pf.add(label("lPagina", {ancho - 2700, 100, 800, 220}, "PAGINA:").withFont(letra).right());
    pf.add(pageNumber("fPagina", {ancho - 1850, 100, 550, 220}).withFont(letra));
    pf.add(label("lDe", {ancho - 1300, 100, 450, 220}, "DE:").withFont(letra).right());
    pf.add(pageCount("fPaginas", {ancho - 800, 100, 800, 220}).withFont(letra));
    pf.add(label("Exported", {0, 0, 100, 100}, "0").hidden());
}

}  // namespace layouts
