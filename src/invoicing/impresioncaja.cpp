#include "invoicing/impresioncaja.h"

#include "db/recordset.h"
#include "db/statement.h"
#include "edocs/fel/felv2.h"
#include "printing/formatos_fel.h"
#include "printing/formatosfacturas.h"
#include "printing/impresionfacturas.h"
#include "shell/conexion.h"
#include "ui/messages.h"

namespace {

using T = QString;

const T kTitulo = T("Facturacion");

ImpresionCaja::Servicios& servicios()
{
    static ImpresionCaja::Servicios s;
    return s;
}

void archivoFiscalPA(const QString&, int)
{
    // The Panama fiscal printer's file is not part of this version; the invoice exists without paper.
    Funciones::Mensaje(T("La impresora fiscal no esta disponible en esta version"), kTitulo);
}

void imprimirLayout(int formato, const QString& serie, int numero, double largo)
{
    switch (formato) {
    case 11: return ImpresionCaja::ImprimirFormato11(serie, numero, largo);
    case 15: return ImpresionCaja::ImprimirFormato15(serie, numero, largo);
    case 19: return ImpresionCaja::ImprimirFormato19(serie, numero, largo);
    case 25: return ImpresionCaja::ImprimirFormato25(serie, numero, largo);
    case 35: return ImpresionCaja::ImprimirFormato35(serie, numero, largo);
    case 37: return ImpresionCaja::ImprimirFormato37(serie, numero, largo);
    case 38: return ImpresionCaja::ImprimirFormato38(serie, numero, largo);
    case 98: return ImpresionCaja::ImprimirFormato98(serie, numero, largo);
    case 99: return ImpresionCaja::ImprimirFormato99(serie, numero, largo);
    case 100: return ImpresionCaja::ImprimirFormato100(serie, numero, largo);
    case 110: return ImpresionCaja::ImprimirFormato110(serie, numero, largo);
    case 112: return ImpresionCaja::ImprimirFormato112(serie, numero, largo);
    case 113: return ImpresionCaja::ImprimirFormato113(serie, numero);
    case 114: return ImpresionCaja::ImprimirFormato114(serie, numero);
    case 115: return ImpresionCaja::ImprimirFormato115(serie, numero);
    case 125: return ImpresionCaja::ImprimirFormato125(serie, numero);
    default:
        Funciones::Mensaje(ImpresionFacturas::TextoNoDisponible(formato), kTitulo);
    }
}

}  // namespace

ImpresionCaja::Plan ImpresionCaja::PlanDe(int formato)
{
    Plan p;
    switch (formato) {
    case 25: case 11: case 35: case 37: case 38:
        p.accion = Accion::Layout;
        p.largo = true;
        p.cierraCaja = true;
        break;
    case 15: case 19:
        p.accion = Accion::Layout;
        p.largo = true;
        break;
    case 98: case 99: case 100: case 110: case 112:
        p.accion = Accion::Layout;
        p.largo = true;
        p.aviso = true;
        break;
    case 113: case 114: case 115: case 125:
        p.accion = Accion::Layout;
        p.certificar = true;
        break;
    case 80:
        p.accion = Accion::ArchivoFiscal;
        break;
    // The tickets and the El Salvador documents print as originals at the desk.
    case 39: case 43: case 44: case 250: case 251: case 300: case 301: case 304: case 310: case 311:
        p.accion = Accion::PostVentaSinMontos;
        break;
    default:
        p.accion = Accion::PostVentaConMontos;
    }
    return p;
}

QString ImpresionCaja::TextoAviso(const QString& serie, int numero)
{
    return T("Se imprimira la factura No. \n") + serie + QLatin1Char('-') + QString::number(numero);
}

void ImpresionCaja::FijarServicios(Servicios s)
{
    servicios() = std::move(s);
}

ImpresionCaja::Resultado ImpresionCaja::ImprimirFactura(const QString& serie, int numero, base::Decimal valor,
                                                        base::Decimal cobrado, base::Decimal cambio)
{
    Resultado r;
    db::RecordSet rs;
    if (!Funciones::Consultar(db::Statement::opcion(T("xopGetFacturas"), T("A")).text(T("SERIE"), serie), rs, T("S"), 0))
        return r;
    if (rs.eof()) {
        // The invoice is stored; the cashier must know it has no paper.
        Funciones::Mensaje(FormatosFacturas::TextoSinFormato(serie), kTitulo);
        return r;
    }
    const double largo = rs.field(T("LARGO")).toDouble();
    r.formato = rs.field(T("FORMATO")).toInt();
    const Plan plan = PlanDe(r.formato);
    r.cerrarCaja = plan.cierraCaja;
    const Servicios& s = servicios();

    switch (plan.accion) {
    case Accion::ArchivoFiscal:
        (s.archivoFiscal ? s.archivoFiscal : archivoFiscalPA)(serie, numero);
        return r;
    case Accion::PostVentaSinMontos:
    case Accion::PostVentaConMontos: {
        const bool montos = plan.accion == Accion::PostVentaConMontos;
        const base::Decimal cero;
        const auto postVenta = s.postVenta ? s.postVenta
                                           : [](const QString& se, int n, const base::Decimal& v, const base::Decimal& c,
                                                const base::Decimal& ca) { FormatosFacturas::ImprimirFactura(se, n, v, c, ca); };
        postVenta(serie, numero, montos ? valor : cero, montos ? cobrado : cero, montos ? cambio : cero);
        return r;
    }
    case Accion::Layout:
        break;
    }

    if (plan.aviso)
        Funciones::Mensaje(TextoAviso(serie, numero), kTitulo);
    if (plan.certificar) {
        // The certification tells the user why it refused; the invoice waits in the unsigned list.
        const auto certificar = s.certificar ? s.certificar : FelV2::CertificarDocumento;
        if (certificar(T("FAC"), serie, numero, 0) != -1)
            return r;
    }
    try {
        (s.imprimir ? s.imprimir : imprimirLayout)(r.formato, serie, numero, plan.largo ? largo : 0);
        r.impresa = true;
    } catch (const std::exception& e) {
        ImpresionFacturas::AvisarNoImpresa(serie, numero, QString::fromStdString(e.what()));
    }
    return r;
}

void ImpresionCaja::ImprimirFormato113(const QString& serie, int numero)
{
    FormatosFel::ImprimirFormato113(serie, numero, {T("ORIGINAL - CLIENTE"), T("COPIA 1 - CONTABILIDAD")});
}

void ImpresionCaja::ImprimirFormato114(const QString& serie, int numero)
{
    FormatosFel::ImprimirFormato114(serie, numero, {T("ORIGINAL - CLIENTE"), T("COPIA 1 - CONTABILIDAD")});
}

void ImpresionCaja::ImprimirFormato115(const QString& serie, int numero)
{
    FormatosFel::ImprimirFormato115(serie, numero, {T("ORIGINAL - CLIENTE"), T("COPIA 1")});
}

void ImpresionCaja::ImprimirFormato125(const QString& serie, int numero)
{
    FormatosFel::ImprimirFormato125(serie, numero);
}
