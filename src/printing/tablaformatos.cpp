/*
 * Decides what each invoice format prints in each situation. One table holds a row per group of
 * format codes, and a row lists steps: a design to print, or a notice to show, with its paper,
 * labels, copies and preparation. PasoDe finds the step for a format and situation, falling back
 * to the table's last row, and DisenoDe turns the step's design into the one to look up for that
 * invoice. The small builders at the top only keep the rows readable. The table is built once and
 * never changed afterwards.
 */
#include "printing/tablaformatos.h"

namespace Impresion {

namespace {

using S = Situacion;

// A step of a situation that prints `diseno` (kSuCodigo: the row's own code).
Paso imprime(S situacion, Diseno diseno)
{
    // Whatever is not set here keeps the defaults of Paso; the rows add the rest by chaining calls
    // such as con, en or si.
    Paso p;
    p.situacion = situacion;
    p.diseno = diseno;
    return p;
}

// A step that hands the invoice to the after-sale print with these amounts.
Paso aPostVenta(S situacion, Montos montos)
{
    return imprime(situacion, kPostVenta).con(montos);
}

// A step that only tells something.
Paso avisa(S situacion, Aviso aviso)
{
    // diseno is left at its default, so such a step names no layout.
    Paso p;
    p.situacion = situacion;
    p.aviso = aviso;
    return p;
}

// These helpers name a design by family. Without an argument they carry kSuCodigo, which DisenoDe
// later replaces with the invoice's own format, letting one row serve many codes. A number pins
// the design instead: postVenta(1) prints ticket 1 whatever the invoice's format. dte has no
// default, so its rows must name the document.
Diseno directa(int c = kSuCodigo) { return {Familia::Directa, c}; }
Diseno fel(int c = kSuCodigo) { return {Familia::Fel, c}; }
Diseno facturacion(int c = kSuCodigo) { return {Familia::Facturacion, c}; }
Diseno postVenta(int c = kSuCodigo) { return {Familia::PostVenta, c}; }
Diseno dte(int c) { return {Familia::Dte, c}; }
Diseno caja(int c = kSuCodigo) { return {Familia::Caja, c}; }
Diseno consulta(int c = kSuCodigo) { return {Familia::Consulta, c}; }
Diseno selector(int c = kSuCodigo) { return {Familia::Selector, c}; }
Diseno refacturacion(int c = kSuCodigo) { return {Familia::Refacturacion, c}; }

// The label texts name each copy or set. This one must stay above the two lists, which copy it
// while the file's constants are initialised from top to bottom.
const QString kOriginalCliente = QStringLiteral("ORIGINAL - CLIENTE");
const QString kCopiaArchivo = QStringLiteral("COPIA - ARCHIVO");
const QStringList kTresJuegos{kOriginalCliente, QStringLiteral("COPIA 1 - CREDITOS"), QStringLiteral("COPIA 2 - CONTABILIDAD")};
const QStringList kJuegosCaja{kOriginalCliente, QStringLiteral("COPIA 1 - CONTABILIDAD")};

// The invoicing form's pre-printed forms: the run prints each on the series' paper length.
Paso forma(int c = kSuCodigo)
{
    // Only the issue situation is covered. At the desk, a row that holds nothing but this step
    // falls back to the last row, which hands the invoice to the after-sale print.
    return imprime(S::Facturacion, directa(c)).con(Papel::Largo);
}

// A desk's own form, on the desk's offsets and the series' paper length.
Paso formaCaja()
{
    return imprime(S::Caja, caja()).con(Papel::Largo).en(Puesto::Caja);
}

// The legacy layout of the invoice query, under the invoice's own code.
Paso legado()
{
    // The design is pinned to 50, so DisenoDe leaves it alone for every format that uses this
    // step.
    return imprime(S::Reimpresion, consulta(50)).con(Leyenda::Eleccion);
}

// The chooser formats: the reprint hands them to the chooser.
Paso alSelector()
{
    return imprime(S::Reimpresion, kSelector);
}

// Builds the table row by row. A row's codes are matched in table order and the first match wins,
// so a code should stand in one row only. The last row must stay last and keep its empty code
// list: no format matches it, and both filaDe and PasoDe reach it as the back of the table. Within
// a row, steps with a si condition must stand before the unconditional step of the same situation,
// because pasoEn takes the first that fits.
std::vector<Fila> construir()
{
    using L = Leyenda;
    using M = Montos;
    using P = Papel;
    // Some rows borrow another code's design. Format 38 is issued on form 19 but uses its own at
    // the desk; 32 prints ticket 1 after sale; 55, 56, 57, 68 and 111 are issued on design 53; 301
    // shares ticket 300; 258 to 260 are issued on 255 to 257 but reprinted on their own. Changing
    // a borrowed layout therefore changes these formats too. A situation missing from a row is not
    // silent by itself: format 37 has no issue step, so the last row's notice that it does not
    // print applies. Format 68 has no reprint step, nor has the last row, so nothing happens.
    return {
        // The pre-printed forms of the invoicing form.
        {{2, 3, 5, 7, 8, 9, 10, 12, 13, 14, 16, 17, 20, 21, 22, 23, 26, 28, 30, 31, 36}, {forma()}},
        {{4}, {forma(), legado()}},
        {{6}, {forma(), imprime(S::Refacturacion, refacturacion()).con(P::Largo)}},
        {{11, 25, 35}, {forma(), formaCaja().cerrando()}},
        {{15, 19}, {forma(), formaCaja()}},
        {{37}, {formaCaja().cerrando()}},
        {{38}, {forma(19), formaCaja().cerrando()}},
        // The receipt tickets.
        {{1}, {imprime(S::PostVenta, postVenta())}},
        {{29}, {forma(), imprime(S::PostVenta, postVenta()).rotulados({kOriginalCliente, kCopiaArchivo})}},
        {{32}, {forma(), imprime(S::PostVenta, postVenta(1))}},
        // The older Honduras invoice: printed by the reprint only.
        {{39},
         {aPostVenta(S::Facturacion, M::Cero), aPostVenta(S::Caja, M::Cero), imprime(S::Reimpresion, consulta()).con(L::CortaConPermiso)}},
        // El Salvador: signed and sent before any page; the desk hands its amounts on.
        {{40}, {aPostVenta(S::Facturacion, M::CobradoUno), imprime(S::PostVenta, dte(40)).firmada("03").con(M::Cobrado), aPostVenta(S::Reimpresion, M::Cero)}},
        {{41}, {aPostVenta(S::Facturacion, M::CobradoUno), imprime(S::PostVenta, dte(41)).firmada("01").con(M::Cobrado), aPostVenta(S::Reimpresion, M::Cero)}},
        {{42}, {aPostVenta(S::Facturacion, M::CobradoUno), imprime(S::PostVenta, dte(42)).firmada("11").con(M::Cobrado), aPostVenta(S::Reimpresion, M::Cero)}},
        // The tickets of 40 and 41; an export writes the full-page document instead.
        {{43},
         {imprime(S::PostVenta, dte(40)).firmada("03").con(M::Cobrado).si(Cuando::Exportacion),
          imprime(S::PostVenta, postVenta()).firmada("03").rotulados({QStringLiteral("RE")}).si(Cuando::Reimpresion),
          imprime(S::PostVenta, postVenta()).firmada("03").rotulados({kOriginalCliente}), aPostVenta(S::Caja, M::Cero),
          aPostVenta(S::Reimpresion, M::ValorUno)}},
        {{44},
         {imprime(S::PostVenta, dte(41)).firmada("01").con(M::Cobrado).si(Cuando::Exportacion),
          imprime(S::PostVenta, postVenta()).firmada("01").rotulados({QStringLiteral("RE")}).si(Cuando::Reimpresion),
          imprime(S::PostVenta, postVenta()).firmada("01").rotulados({kOriginalCliente}), aPostVenta(S::Caja, M::Cero),
          aPostVenta(S::Reimpresion, M::ValorUno)}},
        // The GFACE formats of the invoicing form; the reprint prints them on the legacy layout.
        {{50, 51, 52, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 69, 101, 102, 103, 104, 105}, {legado()}},
        {{53},
         {imprime(S::Facturacion, facturacion(53)).con(P::Formato), legado(),
          imprime(S::Refacturacion, refacturacion()).con(P::Formato).conGfaceEnLayout()}},
        {{55, 56, 57, 111}, {imprime(S::Facturacion, facturacion(53)).con(P::Formato), legado()}},
        {{68}, {imprime(S::Facturacion, facturacion(53)).con(P::Formato)}},
        {{54}, {imprime(S::Facturacion, facturacion()).con(P::Formato), imprime(S::Reimpresion, consulta()).con(L::Eleccion)}},
        {{70}, {imprime(S::Facturacion, facturacion()), imprime(S::Reimpresion, consulta()).con(L::Eleccion)}},
        {{90}, {imprime(S::Facturacion, facturacion()), imprime(S::Reimpresion, consulta()).con(L::Uno)}},
        {{91, 92}, {imprime(S::Facturacion, facturacion()), imprime(S::Reimpresion, consulta())}},
        // Panama: the fiscal printer's file at the desk.
        {{80},
         {imprime(S::Facturacion, facturacion()), imprime(S::Caja, caja()).enArchivo(), imprime(S::Reimpresion, consulta()).primero()}},
        // The order forms: announced at issue and at the desk, reprinted from the chooser.
        {{98, 99, 110, 112},
         {imprime(S::Facturacion, directa()).anunciada(), imprime(S::Caja, directa()).anunciada().con(P::Largo).en(Puesto::Caja), alSelector(),
          imprime(S::Selector, directa()).con(P::Largo).en(Puesto::Selector)}},
        {{100},
         {imprime(S::Facturacion, directa()).anunciada(), imprime(S::Caja, directa()).anunciada().con(P::Largo).en(Puesto::Caja), alSelector(),
          imprime(S::Selector, selector()).con(P::Largo), imprime(S::Refacturacion, refacturacion()).con(P::Largo)}},
        // The company FEL designs: certified, then printed in their sets.
        {{109}, {imprime(S::Facturacion, fel()).certificada(), alSelector(), imprime(S::Selector, selector()).con(L::Corta).certificada()}},
        {{113},
         {imprime(S::Facturacion, fel()).certificada().enJuegos(kTresJuegos).en(Impresora::Usuario),
          imprime(S::Caja, fel()).certificada().enJuegos(kJuegosCaja).en(Impresora::Usuario), alSelector(),
          imprime(S::Selector, selector()).con(L::Corta).certificada(),
          imprime(S::Refacturacion, fel()).certificada().enJuegos(kTresJuegos).en(Impresora::Serie).con(P::Largo)}},
        {{114},
         {imprime(S::Facturacion, fel()).certificada().enJuegos(kTresJuegos), imprime(S::Caja, fel()).certificada().enJuegos(kJuegosCaja),
          alSelector(), imprime(S::Selector, selector()).con(L::Corta).certificada(),
          imprime(S::Refacturacion, fel()).certificada().enJuegos(kTresJuegos).con(P::Largo)}},
        {{115},
         {imprime(S::Facturacion, fel()).certificada().enJuegos({kOriginalCliente, QStringLiteral("COPIA 1"), QStringLiteral("COPIA 2")}),
          imprime(S::Caja, fel()).certificada().enJuegos({kOriginalCliente, QStringLiteral("COPIA 1")}), alSelector(),
          imprime(S::Selector, selector()).con(L::Corta).certificada()}},
        {{125},
         {imprime(S::Facturacion, fel()).certificada(), imprime(S::Caja, fel()).certificada(), alSelector(),
          imprime(S::Selector, selector()).certificada()}},
        {{150}, {imprime(S::Facturacion, fel()).certificada(), imprime(S::Reimpresion, consulta()).certificada()}},
        // The multi-branch FEL invoices: three sets at issue, a preview after sale, the query's layouts on reprint.
        {{247, 248},
         {imprime(S::Facturacion, facturacion()).certificada(), imprime(S::PostVenta, postVenta()).certificada().conCopia(2),
          imprime(S::Reimpresion, consulta()).segun(Regla::FelSegunFecha).con(L::Eleccion),
          imprime(S::Vista, consulta()).certificada().con(L::DelContexto)}},
        {{249},
         {imprime(S::Facturacion, facturacion()).certificada(), imprime(S::PostVenta, postVenta()).certificada().conCopia(2),
          imprime(S::Reimpresion, consulta()).certificada().con(L::Eleccion), imprime(S::Vista, consulta()).certificada().con(L::DelContexto),
          imprime(S::Refacturacion, refacturacion()).segun(Regla::FelSegunParametro)}},
        // Printed uncertified on 249's layout: the invoice stays in the unsigned list.
        {{10000}, {imprime(S::Facturacion, facturacion(249))}},
        {{250},
         {imprime(S::PostVenta, postVenta()).certificada(), aPostVenta(S::Caja, M::Cero),
          imprime(S::Reimpresion, consulta()).segun(Regla::FelSegunFecha).con(L::Eleccion)}},
        {{251},
         {imprime(S::PostVenta, postVenta()).certificada().rotulados({kOriginalCliente, kCopiaArchivo}), aPostVenta(S::Caja, M::Cero),
          imprime(S::Reimpresion, consulta(250)).segun(Regla::FelSegunFecha).con(L::Eleccion)}},
        // The second company's invoices: registered with GFACE on reprint until FelEntrada, then certified as 258 to 260.
        {{255}, {imprime(S::Facturacion, facturacion()).certificada(), imprime(S::Reimpresion, consulta()).registrada().con(L::Eleccion).desde(258)}},
        {{256}, {imprime(S::Facturacion, facturacion()).certificada(), imprime(S::Reimpresion, consulta()).registrada().con(L::Eleccion).desde(259)}},
        {{257}, {imprime(S::Facturacion, facturacion()).certificada(), imprime(S::Reimpresion, consulta()).registrada().con(L::Eleccion).desde(260)}},
        {{258}, {imprime(S::Facturacion, facturacion(255)).certificada(), imprime(S::Reimpresion, consulta()).certificada().con(L::Eleccion)}},
        {{259}, {imprime(S::Facturacion, facturacion(256)).certificada(), imprime(S::Reimpresion, consulta()).certificada().con(L::Eleccion)}},
        {{260}, {imprime(S::Facturacion, facturacion(257)).certificada(), imprime(S::Reimpresion, consulta()).certificada().con(L::Eleccion)}},
        // The FEL counter tickets.
        {{300, 301},
         {imprime(S::PostVenta, postVenta(300)).certificada().rotulados({QStringLiteral("RE")}).si(Cuando::Reimpresion),
          imprime(S::PostVenta, postVenta(300)).certificada().rotulados({kOriginalCliente}), aPostVenta(S::Caja, M::Cero),
          aPostVenta(S::Reimpresion, M::ValorUno)}},
        {{302}, {imprime(S::Facturacion, facturacion()).certificada(), imprime(S::Reimpresion, consulta()).certificada().con(L::Corta)}},
        {{304}, {imprime(S::PostVenta, postVenta()).certificada().rotulados({kOriginalCliente, kCopiaArchivo}), aPostVenta(S::Caja, M::Cero)}},
        {{310},
         {imprime(S::PostVenta, postVenta()).rotulados({QStringLiteral("RE")}).si(Cuando::Reimpresion),
          imprime(S::PostVenta, postVenta()).rotulados({QStringLiteral("*** ORIGINAL ***"), QStringLiteral("*** COPIA ***")}),
          aPostVenta(S::Caja, M::Cero), aPostVenta(S::Reimpresion, M::ValorUno)}},
        // Honduras.
        {{311},
         {aPostVenta(S::Facturacion, M::Cero), imprime(S::PostVenta, postVenta()).con(M::Valor), aPostVenta(S::Caja, M::Cero),
          aPostVenta(S::Reimpresion, M::ValorUno)}},
        {{9999}, {avisa(S::Facturacion, Aviso::Generado)}},
        // Any other code: told at issue, handed on with the desk's amounts, nothing elsewhere.
        {{}, {avisa(S::Facturacion, Aviso::NoImprime), avisa(S::PostVenta, Aviso::NoImprime), aPostVenta(S::Caja, M::DeLaCaja)}},
    };
}

const Fila& filaDe(int formato)
{
    const std::vector<Fila>& t = Tabla();
    // A plain scan in table order. The empty list of the last row never contains the format, so
    // the loop passes it by and an unknown code ends at the return below.
    for (const Fila& f : t)
        if (f.codigos.contains(formato)) return f;
    return t.back();
}

const Paso* pasoEn(const Fila& fila, Situacion situacion, bool reimpresion, bool exportacion)
{
    for (const Paso& p : fila.pasos) {
        if (p.situacion != situacion) continue;
        // A conditional step is skipped unless its flag is set; an unconditional one always
        // passes. For format 43 after sale, an export takes the full document, a reprint the
        // ticket labelled RE, and a plain sale the ORIGINAL - CLIENTE ticket. With both flags set
        // the export wins, because its step comes first.
        if ((p.cuando == Cuando::Reimpresion && !reimpresion) || (p.cuando == Cuando::Exportacion && !exportacion)) continue;
        return &p;
    }
    return nullptr;
}

}  // namespace

const std::vector<Fila>& Tabla()
{
    // Built on the first call, when construir runs. The vector is not modified later, so the row
    // references and step pointers handed out stay valid until the program ends.
    static const std::vector<Fila> t = construir();
    return t;
}

const Paso* PasoDe(int formato, Situacion situacion, bool reimpresion, bool exportacion)
{
    // The format's own row is asked first. Format 2 at the desk shows the fallback: its row has
    // only an issue step, so the last row answers with the hand-over to the after-sale print and
    // the desk's amounts.
    if (const Paso* p = pasoEn(filaDe(formato), situacion, reimpresion, exportacion)) return p;
    // May still be null, for example for a re-invoicing of a format without such a step. Null
    // means there is nothing to do, so callers must test for it.
    return pasoEn(Tabla().back(), situacion, reimpresion, exportacion);
}

Diseno DisenoDe(const Paso& paso, int formato, bool gface)
{
    // A copy is filled in, so the shared table keeps its kSuCodigo marks for the next invoice.
    Diseno d = paso.diseno;
    // The desk's own form for format 37 becomes code 37 here, while a pinned code such as 19 in
    // row 38 stays as it is. Designs of the family Paso are left out: they keep their code
    // whatever the invoice's format.
    if (d.familia != Familia::Paso && d.codigo == kSuCodigo) d.codigo = formato;
    d.gface = gface;
    return d;
}

bool EsDocumentoDte(int formato)
{
    const Paso* p = PasoDe(formato, Situacion::PostVenta);
    // Both conditions are needed. The ticket steps of 43 and 44 are signed as well but print a
    // PostVenta design, so they fail the second test. Formats 40, 41 and 42 pass, since their
    // after-sale step names the document of their own code.
    return p && p->preparacion == Preparacion::FirmaSV && p->diseno == Diseno{Familia::Dte, formato};
}

QString TipoDte(int formato)
{
    const Paso* p = PasoDe(formato, Situacion::PostVenta);
    // The type is read from the after-sale step: 03 for formats 40 and 43, 01 for 41 and 44, 11
    // for 42. A format whose step is not signed yields whatever Paso holds by default.
    return p ? p->tipoDte : QString();
}

const ReglasReimpresion& Reimpresion()
{
    // The reprint's rules are kept as data beside the table. The values are positional, so they
    // must follow the member order of ReglasReimpresion; inserting a member in the middle would
    // shift the rest. Both dates are midnight in the machine's local time, so a comparison with
    // them depends on its time zone. The object is built on the first call and shared by reference
    // from then on.
    static const ReglasReimpresion r{
        QDateTime(QDate(2018, 2, 1), QTime(0, 0)),
        {3, 23},
        QStringLiteral("GT"),
        50,
        {{QStringLiteral("DT"), 50}, {QStringLiteral("NVA"), 55}, {QStringLiteral("MT"), 56}},
        2,
        QDateTime(QDate(2018, 6, 1), QTime(0, 0)),
        70,
        6,
    };
    return r;
}

}  // namespace Impresion
