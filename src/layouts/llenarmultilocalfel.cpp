#include "layouts/arnorvestamultilocalfel.h"

#include "base/fechas.h"
#include "base/letras.h"
#include "base/sesion.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "layouts/comun.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "shell/zcommon.h"

using namespace print::report;

namespace layouts {

namespace {

const QString kFormatoImpresion = QStringLiteral("dd-MMM-yyyy HH:MM:SS AMPM");

// Weekday, day, month and year, as the date line and the due text write them.
QString fechaEnLetras(const QDate& d)
{
    const int domingoPrimero = d.dayOfWeek() % 7 + 1;
    return Funciones::NombreDia(domingoPrimero, true).trimmed() + QLatin1Char(' ') + QString::number(d.day()) + QStringLiteral(" de ")
           + Funciones::NombreMes(d.month(), true).trimmed() + QStringLiteral(" del ") + QString::number(d.year());
}

db::Statement sentencia(const QString& procedimiento, const QString& opcion, const QString& serie, int numero)
{
    return db::Statement::opcion(procedimiento, opcion).text(QStringLiteral("Serie"), serie).integer(QStringLiteral("Numero"), numero);
}

// The telephone and fax of the company, as its letterhead gives them.
QString telefonos()
{
    QStringList partes;
    if (!Sesion::gTel.trimmed().isEmpty()) partes << QStringLiteral("TELEFONO: ") + Sesion::gTel.trimmed();
    if (!Sesion::gFax.trimmed().isEmpty()) partes << QStringLiteral("FAX: ") + Sesion::gFax.trimmed();
    return partes.join(QStringLiteral("   "));
}

QString certificador()
{
    const QString nombre = Funciones::LeerParametro(QStringLiteral("FelCertificadorNombre")).trimmed();
    const QString nit = Funciones::LeerParametro(QStringLiteral("FelCertificadorNit")).trimmed();
    return nit.isEmpty() ? nombre : nombre + QStringLiteral(" NIT: ") + nit;
}

}  // namespace

QString LineaFechaFEL(const QDate& fecha)
{
    return QStringLiteral("Guatemala, ") + fechaEnLetras(fecha);
}

QString TextoVencimientoFEL(const QDate& vence)
{
    return fechaEnLetras(vence).toUpper();
}

QString ClausulaCambiaria(const QDate& vence, const QString& empresa)
{
    return QStringLiteral("AL DIA ") + TextoVencimientoFEL(vence)
           + QStringLiteral(" SE SERVIRA(N) USTED(ES) PAGAR POR ESTA UNICA FACTURA CAMBIARIA ")
           + QStringLiteral("GIRADA LIBRE DE PROTESTO A LA ORDEN DE ") + empresa + QLatin1Char(' ')
           + QStringLiteral("EL VALOR TOTAL POR EL QUE ESTA EXTENDIDA O POR EL ULTIMO SALDO INSOLUTO QUE APAREZCA,")
           + QStringLiteral("VALOR RECIBIDO QUE ACEPTARA(N) USTED(ES) A CUENTA SEGUN NUESTRO AVISO.");
}

MultiLocalFEL LlenarMultiLocalFEL(const QString& serie, int numero, const OpcionesMultiLocalFEL& o)
{
    MultiLocalFEL m;
    db::RecordSet rs;
    if (!Funciones::Consultar(sentencia(QStringLiteral("xopGetEDocumento"), QStringLiteral("01"), serie, numero), rs)) {
        m.error = QStringLiteral("no se pudo leer la factura");
        return m;
    }
    if (rs.eof()) {
        m.error = QStringLiteral("la factura no existe");
        return m;
    }

    // A layout of its own for every call: nothing one format hides or fills reaches the next.
    auto r = std::make_shared<arNorvestaMultiLocalFEL>();
    auto caption = [&r](const char* control, const QString& texto) { r->control(QLatin1String(control)).caption = texto; };
    auto columna = [&rs](const char* nombre) { return rs.text(QLatin1String(nombre)); };

    // The company's own texts, and its logo.
    LlenarComunes(*r);
    caption("Label3", Funciones::LeerParametro(QStringLiteral("GiroEmpresa")));
    caption("lWeb", Sesion::gWeb);
    caption("Telefonos", telefonos());
    caption("lMail", Sesion::gMailEmpresa);
    caption("Label49", certificador());

    // The issuer of this document and its authorization.
    caption("NombreComercial", columna("NombreComercial"));
    caption("RazonSocial", columna("RazonSocial"));
    caption("Direccion1", columna("Direccion"));
    caption("tNit", QStringLiteral("NIT: ") + columna("Nit"));
    caption("txSerie", columna("IdSerieSat"));
    caption("txNumero", columna("IdSat"));
    caption("Direccion2", columna("Municipio") + QStringLiteral(", ") + columna("Departamento"));

    caption("lblOtros", QStringLiteral("NIT / NIF"));
    r->control(QStringLiteral("fOtros")).dataField = QStringLiteral("NIF");
    caption("txRecargo", o.recargo);

    if (o.segunFELFactura && Funciones::LeerParametro(QStringLiteral("FELFactura")) == QLatin1String("1")) {
        for (const char* oculto : {"Telefonos", "lWeb", "lMail", "lblRetenedor"})
            r->control(QLatin1String(oculto)).visible = false;
    }
    if (o.empresaRelacionada) {
        caption("lWeb", Funciones::LeerParametro(QStringLiteral("EmpresaRelacionadaWeb")));
        caption("lMail", Funciones::LeerParametro(QStringLiteral("EmpresaRelacionadaMail")));
        caption("lPieFirma", Funciones::LeerParametro(QStringLiteral("EmpresaRelacionadaNombre")));
    } else {
        caption("lPieFirma", Sesion::gNomCorp);
    }
    caption("lCondiciones", Sesion::gNomCorp);

    // Amounts in the document's currency sign: the sign, a blank, the amount.
    const QString signo = QLatin1Char('"') + columna("Signo") + QLatin1Char('"');
    r->control(QStringLiteral("fPrecio")).outputFormat = signo + QStringLiteral(" ##,##0.0000");
    r->control(QStringLiteral("fTlinea")).outputFormat = signo + QStringLiteral(" ##,##0.00");
    r->control(QStringLiteral("fTotal")).outputFormat = signo + QStringLiteral(" ##,##0.00");

    const QDateTime fecha = rs.field(QStringLiteral("Fecha")).toDateTime();
    const QDate vence = rs.field(QStringLiteral("Vence")).toDate();
    caption("lblFecha", LineaFechaFEL(fecha.date()));
    caption("lblTLetras", Funciones::MontoEnLetras(rs.field(QStringLiteral("Total")).toDecimal()) + QLatin1Char(' ') + columna("DMoneda"));
    const QString usuario = columna("Usuario");
    caption("lblOInicial", usuario + QStringLiteral("  ") + print::format(fecha, kFormatoImpresion));
    caption("lblOActual", usuario + QStringLiteral("  ")
                              + print::format(o.impresionActual.isValid() ? o.impresionActual : fecha, kFormatoImpresion));
    caption("lblProtesto", ClausulaCambiaria(vence, Sesion::gNomCorp));
    r->watermark = columna("Estado") == QLatin1String("A") ? zCommon::SelloAnulado() : QImage();

    r->setSource(Fuente(sentencia(QStringLiteral("xopGetFacturas"), QStringLiteral("33"), serie, numero)));
    m.reporte = std::move(r);
    return m;
}

}  // namespace layouts
