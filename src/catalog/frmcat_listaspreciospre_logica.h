#pragma once
#include "base/decimal.h"
#include "db/respuesta.h"
#include "db/statement.h"

#include <QString>
#include <optional>

namespace shell {
class Llamadas;
}

// The price line editor's arithmetic and checks, apart from its widgets. Every box is read as the
// user sees it (thousands commas dropped, empty = 0) and every figure is exact. net(x) = x / (1 + IVA/100).
namespace frmCat_ListasPreciosPreLogica {

// The texts of the editor's value boxes.
struct Cajas {
    QString costo, precio, margen, minimo, margenMinimo;
};

// Leaving a box recomputes the others as the pricing type asks.
class Recalculo {
public:
    explicit Recalculo(const base::Decimal& iva) : iva_(iva) {}

    // Direct mode, "PRECIO VENTA:": the margin share of the net price over cost ("0.0000" without a
    // cost, empty for a zero price), then the minimum P / 1.02 to two decimals (a half to the even
    // digit) and its own computation.
    Cajas salirPrecio(Cajas c) const;
    // Direct mode, "PRECIO MINIMO:": the minimum's margin, divided by the regular price's net value.
    Cajas salirMinimo(Cajas c) const;
    // Margin mode: the margin is a markup on cost, P = C * (1 + M/100) * (1 + IVA/100).
    Cajas salirMargen(Cajas c) const;
    Cajas salirMargenMinimo(Cajas c) const;

    base::Decimal neto(const base::Decimal& x) const;

private:
    base::Decimal iva_;
};

// The boxes as a loaded line shows them ("##,##0.00000" for cost and margins, "##,##0.0000" for prices).
Cajas Mostrar(const base::Decimal& costo, const base::Decimal& precio, const base::Decimal& margen, const base::Decimal& minimo,
              const base::Decimal& margenMinimo);

db::Statement Leer(qint64 idTabla, const QString& moneda);

// What "Grabar" does: nothing, a message, or the write. The line is written when the price or the
// minimum changed (a note is then required) or when only the type or the clearance mark did.
struct Linea {
    Cajas cajas;
    base::Decimal precioCargado, minimoCargado;
    QString tipo;              // "D" or "M"
    bool liquidacion = false;
    bool tipoCambiado = false; // the type or the clearance mark differ from the loaded ones
    QString notas;
};
struct Decision {
    std::optional<QString> aviso;  // shown in the "Error" box; nothing is written
    bool escribir = false;
};
Decision Revisar(const Linea& l);
db::Statement Grabar(qint64 idTabla, const Linea& l, const QString& usuario);

// The question of F10, before the manual cost change.
QString PreguntaCosto();

// A line as the editor shows it.
struct Registro {
    QString idArticulo, descripcion, presentacion;
    Cajas cajas;
    QString tipo;   // "D" or "M"
    bool liquidacion = false;
};
// The read of a line: `leida` false when the call failed; no line when it is not in a system list (the
// server's refusal, or "EL PRECIO NO EXISTE EN UNA LISTA DE SISTEMA", has been shown and the editor closes).
struct Lectura {
    bool leida = false;
    std::optional<Registro> registro;
};
Lectura LeerLinea(shell::Llamadas& db, qint64 idTabla, const QString& moneda);
// "Grabar": the checks (a refusal shown), then the write when one is due; true when the editor closes
// and hands the price and minimum back.
bool GuardarLinea(shell::Llamadas& db, qint64 idTabla, const Linea& l, const QString& usuario);
// F10: the right COS, then the question; true when the cost window opens.
bool CambiaCosto(shell::Llamadas& db);

}  // namespace frmCat_ListasPreciosPreLogica
