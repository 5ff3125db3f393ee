/*
 * Reads an invoice, decides which code it prints under and hands that code to the print service.
 * Reimprimir gathers the row and the session's settings, Decidir turns them into a Plan without
 * touching the database or the screen, and Reimprimir then shows the plan's error or prints. The
 * tests in Decidir run in a fixed order and the first that applies settles the code.
 * ReimprimirCertificada skips the decision and prints under the invoice's own format.
 */
#include "reprint/reimpresionfacturas.h"

#include "base/globales.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "ui/messages.h"

#include <QLocale>
#include <QRegularExpression>

namespace ReimpresionFacturas {

namespace {

QString noEncontrada(const QString& serie, int numero)
{
    return QStringLiteral("No se encontro la factura %1-%2").arg(serie).arg(numero);
}

const QString kFelEntradaInvalida = QStringLiteral("El parametro FelEntrada no tiene una fecha valida");

db::Statement factura(const QString& serie, int numero)
{
    return db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("11"))
        .text(QStringLiteral("Serie"), serie)
        .integer(QStringLiteral("Numero"), numero);
}

}  // namespace

// Translates the format table's reprint step into this module's terms. The date rule is tested
// first, so a step that has both the rule and a preparation comes out as ReglaFel and leaves the
// choice to Decidir.
std::optional<Entrada> EntradaDe(int codigo)
{
    const Impresion::Paso* p = Impresion::PasoDe(codigo, Impresion::Situacion::Reimpresion);
    if (!p) return std::nullopt;
    Entrada e{Preparacion::Ninguna, p->leyenda};
    if (p->regla == Impresion::Regla::FelSegunFecha)
        e.preparacion = Preparacion::ReglaFel;
    else if (p->preparacion == Impresion::Preparacion::Fel)
        e.preparacion = Preparacion::Certificar;
    else if (p->preparacion == Impresion::Preparacion::Gface)
        e.preparacion = Preparacion::Registrar;
    return e;
}

std::optional<QDate> LeerFecha(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // With slashes the day comes first unless the year leads: "03/04/2019" is 3 April. The
    // d/M/yyyy form accepts days and months without a leading zero, such as "5/3/2019".
    for (const char* f : {"yyyy-MM-dd", "dd-MM-yyyy", "dd/MM/yyyy", "d/M/yyyy", "yyyy/MM/dd"}) {
        const QDate d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid()) return d;
    }
    // "01-MAR-2019": the English month abbreviation in any case.
    static const QRegularExpression mes(QStringLiteral("^(\\d{1,2})-([A-Za-z]{3})-(\\d{4})$"));
    const auto m = mes.match(t);
    if (m.hasMatch()) {
        const QString abreviatura = m.captured(2).toLower();
        for (int i = 1; i <= 12; ++i) {
            // The C locale keeps the names English whatever the workstation's language, and both
            // sides are lowered, so "MAR" matches "Mar" at i = 3.
            if (QLocale::c().monthName(i, QLocale::ShortFormat).toLower() == abreviatura) {
                const QDate d(m.captured(3).toInt(), i, m.captured(1).toInt());
                // An impossible day such as "31-FEB-2019" passes the pattern but gives an invalid
                // date, and the text then counts as unreadable.
                if (d.isValid()) return d;
            }
        }
    }
    return std::nullopt;
}

Plan Decidir(const Factura& factura, const Contexto& contexto)
{
    Plan plan;
    // Reimprimir leaves the date unset when there is no row or its Fecha is null, so both cases
    // are reported as an invoice not found. The date comparisons below rely on a valid date.
    if (!factura.fecha.isValid()) {
        plan.tipo = Plan::Tipo::Error;
        plan.mensaje = noEncontrada(factura.serie, factura.numero);
        return plan;
    }
    // The working code must be one the table's reprint knows.
    auto imprimir = [&](int codigo) {
        // An unknown code returns the plan still as Nada, which Reimprimir drops without a
        // message.
        const auto entrada = EntradaDe(codigo);
        if (!entrada) return plan;
        plan.tipo = Plan::Tipo::Imprimir;
        plan.codigo = codigo;
        plan.entrada = *entrada;
        return plan;
    };
    auto error = [&](const QString& mensaje) {
        plan.tipo = Plan::Tipo::Error;
        plan.mensaje = mensaje;
        return plan;
    };
    const Impresion::ReglasReimpresion& reglas = Impresion::Reimpresion();

    // Invoices of the former certifier print in the legacy layout under the format their series had then.
    if (!reglas.instalacionesSinCambio.contains(contexto.instalacion) && contexto.agencia.toUpper() == reglas.pais
        && factura.fecha < reglas.cambioCertificador) {
        // The list is searched by exact series. The format found travels in formatoAnterior while
        // the working code becomes reglas.legado; a series that is not listed stops with an error
        // instead of printing in a wrong layout.
        for (const auto& [serie, anterior] : reglas.anteriores) {
            if (serie != factura.serie) continue;
            plan.formatoAnterior = anterior;
            return imprimir(reglas.legado);
        }
        return error(QStringLiteral("Debe definir el formato que se tenia antes del cambio de GFACE"));
    }

    int codigo = factura.formato;
    const Impresion::Paso* paso = Impresion::PasoDe(codigo, Impresion::Situacion::Reimpresion);
    // This must come before the next test, which would otherwise replace the code of these formats
    // with codigoTardio for older invoices.
    if (paso && paso->antesQueInstalacionTardia) return imprimir(codigo);
    if (contexto.instalacion == reglas.instalacionTardia && factura.fecha < reglas.finInstalacionTardia) return imprimir(reglas.codigoTardio);

    if (contexto.instalacion == reglas.instalacionFel) {
        // The setting is read before the format is looked at, so at this installation an
        // unreadable FelEntrada stops formats that have no desdeFelEntrada too.
        const auto entrada = LeerFecha(contexto.felEntrada);
        if (!entrada) return error(kFelEntradaInvalida);
        // The start day counts from midnight. With FelEntrada "01-03-2019", an invoice of 1 March
        // at 08:30 takes the new code and one of 28 February at 23:59 keeps its own.
        if (paso && paso->desdeFelEntrada && factura.fecha >= QDateTime(*entrada, QTime(0, 0))) codigo = paso->desdeFelEntrada;
    }

    // Looked up again because codigo may have just changed, and the preparation must be that of
    // the new code.
    const auto entrada = EntradaDe(codigo);
    if (!entrada) return plan;
    if (entrada->preparacion == Preparacion::ReglaFel && contexto.fel == QLatin1String("S")) {
        const auto felEntrada = LeerFecha(contexto.felEntrada);
        if (!felEntrada) return error(kFelEntradaInvalida);
        // Same inclusive border as above. Unless the FEL setting is exactly "S", fel stays false
        // and FelEntrada is not read here.
        plan.fel = QDateTime(*felEntrada, QTime(0, 0)) <= factura.fecha;
    }
    return imprimir(codigo);
}

void Reimprimir(const QString& serie, const QString& numeroTexto, QWidget* ventana)
{
    bool ok = false;
    const int numero = numeroTexto.trimmed().toInt(&ok);
    // Text that is not a whole number above 0, or an empty series, ends here before the database
    // is asked.
    if (serie.isEmpty() || !ok || numero <= 0) return;

    db::RecordSet rs;
    if (!Funciones::Consultar(factura(serie, numero), rs)) return;
    // Format 0 and an invalid date stand until a row fills them; Decidir takes the invalid date as
    // its sign that nothing was found.
    Factura f{serie, numero, 0, {}};
    if (!rs.eof() && !rs.field(QStringLiteral("Fecha")).isNull()) {
        f.formato = int(rs.field(QStringLiteral("Formato")).toInt());
        f.fecha = rs.field(QStringLiteral("Fecha")).toDateTime();
    }
    const Contexto contexto{Sesion::gIdInstalacion, Sesion::gIdAgencia, Funciones::LeerParametro(QStringLiteral("FEL")),
                            Funciones::LeerParametro(QStringLiteral("FelEntrada"))};
    const Plan plan = Decidir(f, contexto);
    if (plan.tipo == Plan::Tipo::Nada) return;
    if (plan.tipo == Plan::Tipo::Error) {
        Funciones::MostrarError(plan.mensaje);
        return;
    }
    Impresion::Contexto c;
    c.situacion = Impresion::Situacion::Reimpresion;
    // The plan's code goes in the request below; fel and formatoAnterior go in the context,
    // because the code alone does not tell them.
    c.fel = plan.fel;
    c.formatoAnterior = plan.formatoAnterior;
    c.ventana = ventana;
    Impresion::Imprimir({serie, numero, plan.codigo}, c);
}

void ReimprimirCertificada(const QString& serie, int numero)
{
    db::RecordSet rs;
    if (!Funciones::Consultar(factura(serie, numero), rs) || rs.eof()) return;
    Impresion::Contexto c;
    // Situacion::Vista, not Reimpresion, so the service follows another step of the format table
    // than the one Decidir consults.
    c.situacion = Impresion::Situacion::Vista;
    c.leyenda = 6;
    Impresion::Imprimir({serie, numero, int(rs.field(QStringLiteral("Formato")).toInt())}, c);
}

}  // namespace ReimpresionFacturas
