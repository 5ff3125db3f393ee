// The cash desk's pre-printed forms: the invoicing form's declarations with the desk's differences
// stated as data (an item read from another column, left out, moved, or marked), printed on the desk's
// own form and offsets.
#include "invoicing/impresioncaja.h"

#include "base/ini.h"
#include "base/globales.h"
#include "db/statement.h"
#include "platform/equipo.h"
#include "print/directform.h"
#include "print/fields.h"
#include "print/format.h"
#include "printing/directas/comun.h"
#include "printing/directas/formas.h"
#include "shell/conexion.h"

#include <QPointF>
#include <cmath>
#include <stdexcept>

namespace {

namespace d = print::direct;
using FormasDirectas::Forma;
using T = QString;

bool en(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

// The item of a declaration at (x, y); a difference that names no item is a fault of this file.
template <class Item>
typename std::vector<Item>::iterator buscar(std::vector<Item>& items, double x, double y)
{
    for (auto it = items.begin(); it != items.end(); ++it)
        if (en(it->x, x) && en(it->y, y))
            return it;
    throw std::logic_error("no item at the position the desk's form changes");
}

// Receptor columns: the invoice's own name, address and ids where the issue form reads the customer's.
struct Columna {
    double x, y;
    d::Value valor;
};

void leerDe(d::Layout& l, std::initializer_list<Columna> cambios)
{
    for (const Columna& c : cambios)
        buscar(l.header, c.x, c.y)->value = c.valor;
}

void quitar(d::Layout& l, std::initializer_list<QPointF> posiciones)
{
    for (const QPointF& p : posiciones)
        l.header.erase(buscar(l.header, p.x(), p.y()));
}

struct Movida {
    QPointF de, a;
};

template <class Item>
void mover(std::vector<Item>& items, std::initializer_list<Movida> movidas)
{
    for (const Movida& m : movidas) {
        auto it = buscar(items, m.de.x(), m.de.y());
        it->x = m.a.x();
        it->y = m.a.y();
    }
}

// The line items at `x` begin with `marca` where the issue form leaves as many blanks.
void marcar(d::Layout& l, double x, const QString& marca)
{
    bool alguno = false;
    for (d::LineItem& i : l.line) {
        if (!en(i.x, x))
            continue;
        alguno = true;
        i.value = [v = i.value, marca](const d::Row& r) {
            const QVariant valor = v(r);
            if (!valor.isValid())
                return valor;
            QString t = print::text(valor);
            if (t.startsWith(QString(marca.size(), QLatin1Char(' '))))
                t.replace(0, marca.size(), marca);
            return QVariant(t);
        };
    }
    if (!alguno)
        throw std::logic_error("no line item where the desk's form marks the amounts");
}

void despuesDe(d::Layout& l, double x, double y, const QString& sufijo)
{
    auto it = buscar(l.sums, x, y);
    it->value = [v = it->value, sufijo](const d::Sums& s, const d::Row& first) {
        const QVariant valor = v(s, first);
        return valor.isValid() ? QVariant(print::text(valor) + sufijo) : valor;
    };
}

// The printer this computer uses for the series, as its settings name it (untrimmed, "" when the key
// is missing), whether or not an installed printer matched.
void registrarImpresora(const QString& serie)
{
    const QString impresora = Funciones::LeerIni(Sesion::gRutaIni, serie, T("PRNFACTURAS"), QString());
    Funciones::Grabar(db::Statement::opcion(T("xopSetImpresoras"), T("1"))
                          .text(T("Equipo"), Funciones::NombreEquipo())
                          .text(T("Serie"), serie)
                          .text(T("Impresora"), impresora));
}

void imprimir(const Forma& forma, const QString& serie, int numero, double largo)
{
    FormasDirectas::Imprimir(ImpresionCaja::Forma(), forma, serie, numero, largo);
}

// A form that records the printer first: after the printer is chosen, before the invoice is read.
void imprimirRegistrando(const Forma& forma, const QString& serie, int numero, double largo)
{
    using R = d::Result::Outcome;
    const d::Fetch leer = FormasDirectas::factura(forma.opcion, serie, numero);
    const d::Result r = d::printInvoice(ImpresionCaja::Forma(), forma.layout, Sesion::gRutaIni, serie, largo, [&] {
        registrarImpresora(serie);
        return leer();
    });
    if (r.outcome == R::NoRows)
        throw Impresion::FalloImpresion(T("la factura no tiene lineas"));
    if (r.outcome == R::PrinterFailed)
        throw Impresion::FalloImpresion(T("la impresora no acepto el documento"));
}

Forma formato25()
{
    Forma f = FormasDirectas::Formato25();
    // The desk adds the offsets to every position before its placing routine adds them again; the
    // date alone is handed over without them.
    d::Layout& l = f.layout;
    l.numberShift = d::kTwice;
    for (auto& i : l.header)
        i.shift = d::kTwice;
    buscar(l.header, 14, 3)->shift = d::kOnce;
    for (auto& i : l.line)
        i.shift = d::kTwice;
    for (auto& i : l.totals)
        i.shift = d::kTwice;
    return f;
}

Forma formato11()
{
    Forma f = FormasDirectas::Formato11();
    d::Layout& l = f.layout;
    l.numberX = 16;
    l.numberY = 2.3;
    l.number = [](const d::Row& r) { return QVariant(print::text(r.field(T("NUMERO")).toVariant())); };
    leerDe(l, {{0.4, 3.9, d::column(T("tNit"))},
               {0.4, 4.4, d::column(T("tNombre"))},
               {0.4, 4.9, d::column(T("tDireccion"))},
               {0.4, 5.9, d::joined(T("CODIGO: "), T("tCliente"))}});
    quitar(l, {{0.4, 5.4}, {1, 20}, {1, 20.5}});
    return f;
}

Forma formato15()
{
    Forma f = FormasDirectas::Formato15();
    d::Layout& l = f.layout;
    leerDe(l, {{0.5, 4.8, d::column(T("tCliente"))},
               {2.5, 4.8, d::column(T("tNombre"))},
               {11, 4.8, d::column(T("POSGiro"))},
               {15.5, 4.8, d::column(T("POSRegistro"))},
               {0.5, 5.6, d::column(T("tDireccion"))},
               {15.5, 5.6, d::column(T("tNit"))},
               {15.5, 6.5, d::column(T("POSTelefono"))}});
    quitar(l, {{0.5, 6.5}, {3, 7.3}});
    return f;
}

// Format 36 of the issue in lempiras: the invoice's receptor, "L. " before the line amounts and the
// currency after the words.
Forma formato38()
{
    Forma f = FormasDirectas::Formato36();
    d::Layout& l = f.layout;
    l.name = T("Factura formato 38");
    leerDe(l, {{1.1, 3.5, d::column(T("tNit"))}, {1.1, 4, d::column(T("tNombre"))}, {1.1, 4.5, d::column(T("tDireccion"))}});
    quitar(l, {{1.1, 5}, {1.1, 5.5}, {2, 20.8}, {9, 20.8}, {16, 20.8}});
    marcar(l, 14.3, T("L. "));
    marcar(l, 17.7, T("L. "));
    despuesDe(l, 1, 22.7, T(" LEMPIRAS"));
    return f;
}

Forma formato37()
{
    Forma f = formato38();
    d::Layout& l = f.layout;
    l.name = T("Factura formato 37");
    mover(l.header, {{{14.5, 3.2}, {14.5, 2.9}},
                     {{11.4, 3.9}, {11.1, 3.6}},
                     {{1.1, 3.5}, {1, 3.1}},
                     {{1.1, 4}, {1, 3.6}},
                     {{1.1, 4.5}, {1, 4.1}},
                     {{1.1, 7}, {1, 6.7}},
                     {{1.1, 7.4}, {1, 7.1}},
                     {{4.7, 7}, {4.7, 6.7}},
                     {{4.7, 7.4}, {4.7, 7.1}},
                     {{8.2, 7}, {8.2, 6.7}},
                     {{8.2, 7.4}, {8.2, 7.1}},
                     {{15.6, 7}, {15.6, 6.7}},
                     {{15.6, 7.4}, {15.6, 7.1}}});
    l.firstLineY = 8.5;
    mover(l.sums, {{{2.5, 21.3}, {2.5, 21.1}},
                   {{6.25, 21.3}, {6.25, 21.1}},
                   {{10, 21.3}, {10, 21.1}},
                   {{13.5, 21.3}, {13.5, 21.1}},
                   {{17.9, 21.3}, {17.9, 21.1}},
                   {{1, 22.7}, {1, 22}},
                   {{17.9, 22.2}, {17.9, 21.7}},
                   {{17.9, 23}, {17.9, 22.3}}});
    return f;
}

}  // namespace

print::DirectForm& ImpresionCaja::Forma()
{
    return FormasDirectas::FormaDe(Impresion::Puesto::Caja);
}

void ImpresionCaja::ImprimirTexto(double x, double y, const QVariant& valor)
{
    Forma().ImprimirTexto(x, y, valor);
}

void ImpresionCaja::ImprimirFormato25(const QString& serie, int numero, double largo)
{
    imprimirRegistrando(formato25(), serie, numero, largo);
}

void ImpresionCaja::ImprimirFormato15(const QString& serie, int numero, double largo)
{
    imprimirRegistrando(formato15(), serie, numero, largo);
}

void ImpresionCaja::ImprimirFormato11(const QString& serie, int numero, double largo)
{
    imprimir(formato11(), serie, numero, largo);
}

void ImpresionCaja::ImprimirFormato19(const QString& serie, int numero, double largo)
{
    imprimir(FormasDirectas::Formato19Caja(), serie, numero, largo);
}

void ImpresionCaja::ImprimirFormato35(const QString& serie, int numero, double largo)
{
    imprimir(FormasDirectas::Formato35Caja(), serie, numero, largo);
}

void ImpresionCaja::ImprimirFormato37(const QString& serie, int numero, double largo)
{
    imprimir(formato37(), serie, numero, largo);
}

void ImpresionCaja::ImprimirFormato38(const QString& serie, int numero, double largo)
{
    imprimir(formato38(), serie, numero, largo);
}

void ImpresionCaja::ImprimirFormato98(const QString& serie, int numero, double largo)
{
    imprimir(FormasDirectas::Formato98(), serie, numero, largo);
}

void ImpresionCaja::ImprimirFormato99(const QString& serie, int numero, double largo)
{
    imprimir(FormasDirectas::Formato99(), serie, numero, largo);
}

void ImpresionCaja::ImprimirFormato100(const QString& serie, int numero, double largo)
{
    imprimir(FormasDirectas::Formato100(), serie, numero, largo);
}

void ImpresionCaja::ImprimirFormato110(const QString& serie, int numero, double largo)
{
    imprimir(FormasDirectas::Formato110(), serie, numero, largo);
}

void ImpresionCaja::ImprimirFormato112(const QString& serie, int numero, double largo)
{
    imprimir(FormasDirectas::Formato112(), serie, numero, largo);
}
