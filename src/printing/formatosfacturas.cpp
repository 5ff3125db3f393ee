#include "printing/formatosfacturas.h"

#include "db/recordset.h"
#include "edocs/fel/felv2.h"
#include "edocs/sv/felsv.h"
#include "printing/facturasfel.h"
#include "printing/formato250.h"
#include "printing/formatos_dte.h"
#include "printing/formatos_ticket.h"
#include "printing/impresionfacturas.h"
#include "db/statement.h"
#include "shell/conexion.h"
#include "ui/messages.h"

#include <QHash>

namespace FormatosFacturas {

namespace {

const QString kTitulo = QStringLiteral("Facturacion");
const QString kOriginalCliente = QStringLiteral("ORIGINAL - CLIENTE");
const QString kCopiaArchivo = QStringLiteral("COPIA - ARCHIVO");

struct Registro {
    QHash<int, Layout> layouts;
    Certificador certificador;
    Firmador firmador;
    UltimaImpresion ultima;
};

// The El Salvador layouts print every copy on the series' printer for an amount collected of exactly 1.
double cobradoDTE(const base::Decimal& cobrado)
{
    return cobrado == base::Decimal(1) ? 1.0 : cobrado.aDouble();
}

// The layouts this module owns, and the program's certification and signing. The layouts of other
// issues register themselves; tests replace any of them.
Registro porDefecto()
{
    Registro r;
    r.certificador = FelV2::CertificarDocumento;
    r.firmador = FelSV::FirmarEnviarDTE;
    r.layouts.insert(1, [](const Llamada& l) { ImprimirFormato1(l.serie, l.numero); });
    r.layouts.insert(29, [](const Llamada& l) { ImprimirFormato29(l.serie, l.numero, l.leyenda); });
    // Signed already by the dispatcher, as FirmarEImprimirDTE signs before these same layouts.
    r.layouts.insert(40, [](const Llamada& l) { ImprimirFormato40(l.serie, l.numero, cobradoDTE(l.cobrado), l.carpetaPDF); });
    r.layouts.insert(41, [](const Llamada& l) { ImprimirFormato41(l.serie, l.numero, cobradoDTE(l.cobrado), l.carpetaPDF); });
    r.layouts.insert(42, [](const Llamada& l) { ImprimirFormato42(l.serie, l.numero, cobradoDTE(l.cobrado), l.carpetaPDF); });
    r.layouts.insert(247, [](const Llamada& l) { ImprimirFormato247(l.serie, l.numero, l.copia); });
    r.layouts.insert(249, [](const Llamada& l) { ImprimirFormato249(l.serie, l.numero, l.copia); });
    // The ticket tells its own failure (one box naming the step) and prints nothing then.
    r.layouts.insert(250, [](const Llamada& l) { ImprimirFormato250(l.serie, l.numero); });
    return r;
}

// Touched on the user-interface thread only, as every print is.
Registro& registro()
{
    static Registro r = porDefecto();
    return r;
}

Llamada llamada(const QString& serie, int numero, int layout)
{
    Llamada l;
    l.serie = serie;
    l.numero = numero;
    l.layout = layout;
    return l;
}

QString clave(const QString& serie, int numero)
{
    return serie + QLatin1Char('-') + QString::number(numero);
}


}  // namespace

void RegistrarFormato(int layout, Layout imprimir)
{
    if (imprimir)
        registro().layouts.insert(layout, std::move(imprimir));
    else
        registro().layouts.remove(layout);
}

bool FormatoRegistrado(int layout)
{
    return registro().layouts.contains(layout);
}

void FijarCertificador(Certificador certificador)
{
    registro().certificador = std::move(certificador);
}

void FijarFirmador(Firmador firmador)
{
    registro().firmador = std::move(firmador);
}

const UltimaImpresion& Ultima()
{
    return registro().ultima;
}

QString TextoSinFormato(const QString& serie)
{
    return QStringLiteral("La serie %1 no tiene formato de impresion").arg(serie);
}

QString TextoNoImprime(const QString& serie, int numero, int formato)
{
    return QStringLiteral("La factura %1 quedo grabada; el formato %2 no imprime documento").arg(clave(serie, numero)).arg(formato);
}

Plan PlanDe(int formato, const QString& serie, int numero, const base::Decimal& valor, const base::Decimal& cobrado,
            const QString& carpetaPDF)
{
    Plan p;
    const bool reimpresion = !valor.esCero();
    auto una = [&](int layout) -> Llamada& {
        p.llamadas.push_back(llamada(serie, numero, layout));
        return p.llamadas.back();
    };
    auto leyendas = [&](int layout, std::initializer_list<QString> textos) {
        for (const QString& t : textos) una(layout).leyenda = t;
    };
    auto salvadorena = [&](int layout) {
        Llamada& l = una(layout);
        l.cobrado = cobrado;
        l.carpetaPDF = carpetaPDF;
    };
    const QString reimpresa = reimpresion ? QStringLiteral("RE") : kOriginalCliente;

    switch (formato) {
    case 1: case 32:
        una(1);
        break;
    case 29:
        leyendas(29, {kOriginalCliente, kCopiaArchivo});
        break;
    case 40: case 41: case 42:
        p.antes = Plan::Antes::Firmar;
        p.tipoDte = formato == 40 ? QStringLiteral("03") : formato == 41 ? QStringLiteral("01") : QStringLiteral("11");
        salvadorena(formato);
        break;
    case 43: case 44:
        p.antes = Plan::Antes::Firmar;
        p.tipoDte = formato == 43 ? QStringLiteral("03") : QStringLiteral("01");
        // Exported, the full-page document; otherwise the receipt-printer ticket.
        if (!carpetaPDF.isEmpty())
            salvadorena(formato == 43 ? 40 : 41);
        else
            una(formato).leyenda = reimpresa;
        break;
    case 247: case 248: case 249:
        p.antes = Plan::Antes::Certificar;
        una(formato).copia = 2;
        break;
    case 250:
        p.antes = Plan::Antes::Certificar;
        una(250);
        break;
    case 251: case 304:
        p.antes = Plan::Antes::Certificar;
        leyendas(formato, {kOriginalCliente, kCopiaArchivo});
        break;
    case 300: case 301:
        p.antes = Plan::Antes::Certificar;
        una(300).leyenda = reimpresa;
        break;
    case 310:
        if (reimpresion)
            una(310).leyenda = QStringLiteral("RE");
        else
            leyendas(310, {QStringLiteral("*** ORIGINAL ***"), QStringLiteral("*** COPIA ***")});
        break;
    case 311:
        una(311).valor = valor;
        break;
    default:
        // 39, the older Honduras invoice, among them: the reprint prints it, not the issue.
        break;
    }
    return p;
}

void ImprimirFactura(const QString& serie, int numero, const base::Decimal& valor, const base::Decimal& cobrado,
                     const base::Decimal& cambio, const QString& carpetaPDF)
{
    Registro& reg = registro();
    reg.ultima = {valor, cobrado, cambio, reg.ultima.formato};

    db::RecordSet rs;
    if (!Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetFacturas2"), QStringLiteral("01")).text(QStringLiteral("Serie"), serie), rs))
        return;
    if (rs.eof()) {
        Funciones::Mensaje(TextoSinFormato(serie), kTitulo);
        return;
    }
    const int formato = int(rs.field(QStringLiteral("Formato")).toInt());
    reg.ultima.formato = formato;

    const Plan plan = PlanDe(formato, serie, numero, valor, cobrado, carpetaPDF);
    if (plan.llamadas.empty()) {
        Funciones::Mensaje(TextoNoImprime(serie, numero, formato), kTitulo);
        return;
    }

    // A layout not built yet is told before anything is certified or signed.
    for (const Llamada& l : plan.llamadas) {
        if (!reg.layouts.contains(l.layout)) {
            Funciones::Mensaje(ImpresionFacturas::TextoNoDisponible(formato), kTitulo);
            return;
        }
    }

    switch (plan.antes) {
    case Plan::Antes::Nada:
        break;
    case Plan::Antes::Certificar:
        // The certification tells the user why it refused; the invoice stays in the unsigned list.
        if (!reg.certificador || reg.certificador(QStringLiteral("FAC"), serie, numero, 0) != -1)
            return;
        break;
    case Plan::Antes::Firmar:
        if (!reg.firmador || reg.firmador(serie, numero, plan.tipoDte) != -1) {
            Funciones::MostrarError(QStringLiteral("No se logro firmar documento, no se puede imprimir"));
            return;
        }
        break;
    }

    for (const Llamada& l : plan.llamadas) {
        const Layout imprimir = reg.layouts.value(l.layout);
        // A copy reads its data again; one that fails ends the print with the invoice's message.
        try {
            imprimir(l);
        } catch (const std::exception& e) {
            ImpresionFacturas::AvisarNoImpresa(serie, numero, QString::fromStdString(e.what()));
            return;
        }
    }
}

}  // namespace FormatosFacturas
