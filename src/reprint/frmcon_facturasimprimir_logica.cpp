/*
 * Turns a receipt already held in memory into printable text lines, and a legend number into a
 * caption, without touching database or printer. LineasRecibo appends from top to bottom:
 * customer, receipt key, payments, total, documents paid and cashier. The moment and the cashier
 * come in as arguments and are not looked up here.
 */
#include "reprint/frmcon_facturasimprimir_logica.h"

#include "print/fields.h"
#include "print/format.h"
#include "print/ticket.h"

namespace frmCon_FacturasImprimirLogica {

namespace {

const QString kRegla(39, QLatin1Char('-'));

// The unpadded form, used for the total that directly follows its "Q. ": 1234.5 gives "1,234.50".
QString monto(const base::Decimal& v)
{
    return print::format(v, QStringLiteral("##,##0.00"));
}

// An amount as the receipt's columns write it: formatted, then right-aligned in 15.
QString columna(const base::Decimal& v)
{
    return print::amountField(v, 15);
}

}  // namespace

QString TextoLeyenda115(short leyenda)
{
    switch (leyenda) {
    case 2: return QStringLiteral("ORIGINAL");
    case 3: return QStringLiteral("COPIA 1");
    case 4: return QStringLiteral("COPIA 2");
    // Also catches 0 and 1, so an unexpected legend still marks the page as a reprint.
    default: return QStringLiteral("RE IMPRESION");
    }
}

QStringList LineasRecibo(const Recibo& r, const QDateTime& fecha, const QString& cajero)
{
    const QString blanco = QStringLiteral(" ");
    const EncabezadoRecibo& e = r.encabezado;
    QStringList l{blanco, blanco};
    l << QStringLiteral("Nit Cliente: ") + e.nit;
    l << QStringLiteral("Codigo Cliente: ") + e.cliente;
    // The label counts towards the 40 characters: "Nombre: " takes 8, which leaves 32 for the name
    // on the first line. Each piece is appended as a line of its own.
    l << print::wrapLines(QStringLiteral("Nombre: ") + e.nombre, 40);
    l << print::wrapLines(QStringLiteral("Direccion: ") + e.direccion, 40);
    l << QStringLiteral("Fecha: ") + print::format(fecha, QStringLiteral("dd-MMM-yyyy HH:MM:SS AMPM"));
    l << blanco;
    l << QStringLiteral("Recibo de Caja: ") + e.serie + QStringLiteral(", ") + QString::number(r.ccnum);
    l << QStringLiteral("Tipo Transaccion: ") + r.cctran;
    l << blanco << kRegla << QStringLiteral("Detalle del Pago") << kRegla;
    for (const PagoRecibo& p : r.pagos) {
        // Card payments and any other kind print no block of their own; the total still counts them.
        if (p.tipo == QLatin1String("EF")) {
            l << QStringLiteral("Efectivo en ") + p.moneda << QStringLiteral("Valor: ") + columna(p.valor)
              << QStringLiteral("Tasa : ") + columna(p.tasa) << QStringLiteral("Total: ") + columna(p.total) << blanco;
        } else if (p.tipo == QLatin1String("CH")) {
            l << QStringLiteral("Cheque en ") + p.moneda << QStringLiteral("Banco : ") + p.banco
              << QStringLiteral("Numero: ") + p.numeroEx << QStringLiteral("Valor : ") + columna(p.valor)
              << QStringLiteral("Tasa  : ") + columna(p.tasa) << QStringLiteral("Total : ") + columna(p.total) << blanco;
        }
    }
    // This figure is the header's value, not a sum of the payment blocks printed above.
    l << kRegla << QStringLiteral("Total Recibo: Q. ") + monto(e.valor) << kRegla << blanco << kRegla
      << QStringLiteral("Documentos Abonados") << kRegla;
    // Each document takes two lines, its description and then its number with the amount paid.
    for (const DocumentoRecibo& d : r.documentos)
        l << d.descripcion << QStringLiteral("Numero: ") + d.numero + QStringLiteral(" Abono: Q.") + columna(d.valor);
    l << kRegla << blanco << QStringLiteral("Cajero: ") + cajero << blanco << blanco;
    return l;
}

}  // namespace frmCon_FacturasImprimirLogica
