// The direct layouts that read their printer and offsets from the common [FAC] section: 2, 3, 4, 5, 7,
// 13 and 23.
#include "print/format.h"
#include "printing/directas/comun.h"
#include "printing/directas/formas.h"

namespace FormasDirectas {

namespace {

using T = QString;

const T kRetencion = T("**** AGENTE RETENEDOR DE IVA, NO EFECTUAR RETENCION ****");
const T kTrimestrales = T("**** SUJETOS A PAGOS TRIMESTRALES ****");

// Fixes scheme A for the layouts of this file. Callers set fonts, header, lines and totals on the
// result, so this call comes first.
d::Layout base(const QString& nombre, double numeroX, double numeroY, double primera, double paso, int capacidad)
{
    return pagina(nombre, print::Scheme::A, numeroX, numeroY, primera, paso, capacidad);
}

// "CONTADO" for a cash invoice; otherwise `credito` and the days.
d::Value contadoOCredito(const QString& credito)
{
    // The prefix is captured by copy because the returned function outlives this call.
    return [=](const d::Row& r) {
        // Zero alone counts as cash. With the prefix "CREDITO ", 30 days give that prefix followed
        // by the text from dias(r), and a negative number of days takes the credit branch too.
        if (r.field(T("DIAS")).toDouble() == 0)
            return QVariant(T("CONTADO"));
        return QVariant(credito + dias(r));
    };
}

// Formats 5 and 23: the packing, and the type and brand a line's flags ask for.
QString sinEspacios(const d::Row& r, const QString& columna)
{
    return print::text(r.field(columna).toVariant()).trimmed();
}

// A flag is on when its second character is '1': "01" and "11" ask for the part, while "10" and a
// lone "1" do not.
bool pide(const d::Row& r, const QString& bandera)
{
    const QString f = print::text(r.field(bandera).toVariant());
    // The size test has to come first because at(1) needs at least two characters; an empty or
    // one-character flag counts as off.
    return f.size() > 1 && f.at(1) == QLatin1Char('1');
}

QVariant tipoYMarca(const d::Row& r)
{
    QString texto;
    if (pide(r, T("vTipo")))
        texto = sinEspacios(r, T("Tipo"));
    // The brand brings its own leading space and is appended, so it follows the type: article
    // "A1", type "T" and brand "M" give "A1 T M" when both flags are on.
    if (pide(r, T("vMarca")))
        texto += QLatin1Char(' ') + sinEspacios(r, T("Marca"));
    return QVariant(print::text(r.field(T("Articulo")).toVariant()) + QLatin1Char(' ') + texto);
}

// Formato5 and Formato23 fill this by position, so the order of the fields matters. The first
// value is horizontal, those from fecha to total are vertical, and primera is the height of the
// first line.
struct PosicionesEmpaque {
    double numeroX, fecha, nombre, direccion, entrega, condiciones, primera, aviso, total;
    int capacidad;
};

d::Layout empaque(const QString& nombre, const PosicionesEmpaque& p)
{
    d::Layout l = base(nombre, p.numeroX, 1.3, p.primera, 0.4, p.capacidad);
    // The number shares the body font, which base must already have set.
    l.numberFont = l.bodyFont;
    l.header = {
        {11.5, p.fecha, d::spelledDate(T("Fecha"))},
        {2.7, p.nombre, d::column(T("Nombre"))},
        {2.7, p.direccion, d::column(T("Direccion"))},
        {12.6, p.direccion, d::column(T("Nit"))},
        {4.5, p.entrega, d::column(T("Entrega"))},
        {1.3, p.condiciones, contadoOCredito(QString())},
        {1.4, p.aviso, d::text(T("** SUJETOS A PAGOS TRIMESTRALES **"))},
    };
    l.line = {
        {1, cantidad()},
        {2.2, [](const d::Row& r) { return QVariant(sinEspacios(r, T("EMPAQUE")) + QLatin1Char(' ') + sinEspacios(r, T("Medida"))); }},
        {5.5, d::column(T("IdArticulo"))},
        {7.5, tipoYMarca},
        {11.5, d::amount(T("Precio_Final"))},
        {13.5, d::amount(T("Valor"))},
    };
    l.totals = {
        {1.3, p.total, d::totalWords()},
        {13.5, p.total, d::totalAmount(12)},
    };
    return l;
}

d::Layout siete(const QString& nombre, int capacidad)
{
    d::Layout l = base(nombre, 15.5, 1.65, 5.9, 0.5, capacidad);
    l.header = {
        {15.5, 3.3, d::formatted(T("Fecha"), T("DD-MM-yyyy"))},
        {2, 3.3, d::column(T("Nombre"))},
        {15.5, 3.8, d::column(T("Nit"))},
        {2, 3.8, d::column(T("Direccion"))},
        {2.8, 4.7, d::column(T("IdVendedor"))},
    };
    return l;
}

}  // namespace

Forma Formato2()
{
    d::Layout l = base(T("Factura formato 2"), 13.5, 1.5, 9.1, 0.85, 11);
    l.header = {
        {11, 2.6, hora(T("Hora Operado: "), T("Hora_Operado"))},
        {11, 3, hora(T("Hora Impreso: "), T("Hora_Impreso"))},
        {1, 3.6, d::text(kTrimestrales)},
        {12.5, 4, d::dayOf(T("Fecha"))},
        {14.5, 4, d::monthNameOf(T("Fecha"))},
        {17, 4, d::yearOf(T("Fecha"))},
        {0.2, 5.4, d::column(T("IdCliente"))},
        {2.5, 5.4, d::column(T("Nombre"))},
        {14.5, 5.4, d::column(T("Nit"))},
        {0.2, 6.2, d::column(T("Direccion"))},
        {14.5, 6.2, d::column(T("Telefono"))},
        {0.2, 7, d::column(T("Entrega"))},
        {0.2, 7.8, pedido()},
        {5, 7.8, condiciones()},
        {16.5, 7.8, d::column(T("IdVendedor"))},
    };
    // After the seller the size becomes 8 for the rest of the page.
    l.linesFont = {T("Draft 20cpi"), 8};
    l.line = {
        {0.6, cantidad()},
        {2.3, d::column(T("Medida"))},
        {4.2, d::column(T("IdArticulo"))},
        {6.5, descripcion()},
        {13.5, d::amount(T("Precio_Final"))},
        {15.5, d::amount(T("Valor"))},
    };
    l.totals = {
        {1.25, 18.3, d::totalWords()},
        {15.5, 18.3, d::totalAmount(12)},
    };
    return comoForma(l);
}

Forma Formato3()
{
    const T dolar = T("$ ");
    d::Layout l = base(T("Factura formato 3"), 15.5, 1.3, 8.2, 0.7, 15);
    l.numberFont = l.bodyFont;
    // The last two items share out the payment terms: with DIAS at zero one gives "XXX" and the
    // other an empty value, and with another number just the days are given.
    l.header = {
        {11.5, 4.2, d::dayOf(T("Fecha"))},
        {13.5, 4.2, d::monthNameOf(T("Fecha"))},
        {16, 4.2, d::yearOf(T("Fecha"))},
        {0.5, 5.2, d::column(T("Nombre"))},
        {14.5, 5.2, d::column(T("Nit"))},
        {0.5, 6.1, d::column(T("Direccion"))},
        {14.5, 6.1, d::column(T("Telefono"))},
        {0.5, 7, d::column(T("IdCliente"))},
        {2.6, 7, pedido()},
        {14.5, 7, d::column(T("IdVendedor"))},
        {13, 7, [](const d::Row& r) { return r.field(T("DIAS")).toDouble() == 0 ? QVariant(T("XXX")) : QVariant(); }},
        {8.3, 7, [](const d::Row& r) { return r.field(T("DIAS")).toDouble() != 0 ? QVariant(dias(r)) : QVariant(); }},
    };
    l.line = {
        {0.1, cantidad()},
        {1.6, d::column(T("Medida"))},
        {3.7, d::column(T("IdArticulo"))},
        {6, descripcion()},
        {13.1, d::amount(T("Precio_Final"), 12, dolar)},
        {15.4, d::amount(T("Valor"), 12, dolar)},
    };
    l.totals = {
        {1, 18.3, d::totalWords(T(" DOLARES"))},
        {15.4, 18.3, d::totalAmount(12, dolar)},
    };
    return comoForma(l);
}

Forma Formato4()
{
    const T dolar = T("$ ");
    d::Layout l = base(T("Factura formato 4"), 16, 1.9, 9.1, 0.4, 34);
    l.header = {
        {13, 3, d::spelledDate(T("Fecha"), T(" De "), T("Guatemala "))},
        {13, 6, d::text(kTrimestrales)},
        {12, 6.5, d::text(kRetencion)},
        {0.6, 7.4, d::text(T("PEDIDO: "))},
        {0.6, 7.8, pedido()},
        {4.2, 7.4, d::text(T("CONDICIONES DE PAGO: "))},
        {4.2, 7.8, contadoOCredito(T("CREDITO "))},
        {8.2, 7.4, d::text(T("VENDEDOR: "))},
        {8.2, 7.8, d::column(T("IdVendedor"))},
        {15.6, 7.4, d::column(T("Instrucciones"))},
    };
    // Held in a variable because insert needs both iterators from the same vector; calling
    // clienteConNit twice would give two different ones.
    const std::vector<d::Item> deCliente = clienteConNit(0.4, 3.4);
    // Puts the customer's items right after the date and before the notices. The header must
    // already hold its first item for begin() + 1 to be valid.
    l.header.insert(l.header.begin() + 1, deCliente.begin(), deCliente.end());
    l.line = {
        {1, cantidad()},
        {3.5, d::column(T("IdArticulo"))},
        {5, descripcion()},
        {15.6, d::amount(T("Precio_Final"), 12, dolar)},
        {17.9, d::amount(T("Valor"), 12, dolar)},
    };
    l.totals = {
        {1, 22.7, d::totalWords(T(" DOLARES"))},
        {16, 22.7, d::totalText(T("TOTAL...: "))},
        {17.9, 22.7, d::totalAmount(12, dolar)},
    };
    return comoForma(l);
}

Forma Formato5()
{
    return comoForma(empaque(T("Factura formato 5"), {10, 3.6, 4.6, 5.1, 5.6, 16.8, 7.2, 15, 16.2, 20}));
}

Forma Formato23()
{
    // Starts its lines higher than format 5 and so fits 25: from 5.7 they end at 15.3, above the
    // notice at 15.5.
    return comoForma(empaque(T("Factura formato 23"), {11, 2.3, 3.3, 3.8, 4.3, 17.3, 5.7, 15.5, 16.7, 25}));
}

Forma Formato7()
{
    d::Layout l = siete(T("Factura formato 7"), 10);
    l.line = {
        {1, cantidad()},
        {4.2, d::column(T("IdArticulo"))},
        {6.2, descripcion()},
        {12.5, d::amount(T("Precio_Final"))},
        {17, d::amount(T("Valor"))},
    };
    // The total goes out twice in figures, at 10.5 and again at 12.4, with the words just below
    // the first.
    l.totals = {
        {17, 10.5, d::totalAmount(12)},
        {2, 10.6, d::totalWords()},
        {17, 12.4, d::totalAmount(12)},
    };
    return comoForma(l);
}

Forma Formato13()
{
    d::Layout l = siete(T("Factura formato 13"), 13);
    // The unit price shows four decimals here; the empty prefix is passed in order to reach the
    // format argument after it.
    l.line = {
        {1, cantidad()},
        {4.2, d::column(T("IdArticulo"))},
        {6.2, descripcion()},
        {13.5, d::amount(T("Precio_Final"), 12, QString(), T("##,##0.0000"))},
        {16.8, d::amount(T("Valor"))},
    };
    l.totals = {
        {2, 12, d::totalWords()},
        {16.8, 12, d::totalAmount(12)},
    };
    return comoForma(l);
}

}  // namespace FormasDirectas
