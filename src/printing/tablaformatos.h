#pragma once
#include "printing/certificacion.h"
#include "printing/impresion.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The invoice format table: for every print format code, what each situation does with an invoice of
// that code (tablaformatos.cpp lists them). A row names the codes it serves and one step per situation
// that prints them; a situation the row does not name does what it does with any other code (the last
// row). The print service (impresion.h) carries a step out; nothing else decides by format code.
namespace Impresion {

// How the legend code a layout prints is asked.
enum class Leyenda : unsigned char {
    Ninguna,
    Eleccion,         // holders of VX03 choose ("1-Reimpresion, 2-Original, 3-Copia 1, 4-Copia 2, 5-Copia 3"); the rest get 1
    Corta,            // the same from four ("... 4-Copia 2")
    CortaConPermiso,  // only holders of VX03 print, and are always asked from four
    Uno,              // always 1
    DelContexto,      // the caller's (the invoice view's reprint: 6)
};

// The layout's third argument.
enum class Papel : unsigned char { Cero, Largo, Formato };   // 0, the series' paper length, the code itself

// The amounts a step hands on: those the caller gave (the desk's, the after-sale print's), or fixed ones.
enum class Montos : unsigned char {
    Ninguno,
    Cobrado,      // the after-sale print's amount collected and PDF folder (the El Salvador documents)
    Valor,        // the after-sale print's first amount (the Honduras invoice)
    Cero,         // 0, 0, 0: printed as an original
    CobradoUno,   // 0, 1, 0: every El Salvador copy at once
    ValorUno,     // 1, 0, 0: a reprint
    DeLaCaja,     // the desk's Valor, Cobrado and Cambio
};

// When an alternative of the after-sale print applies; the first that holds is the step.
enum class Cuando : unsigned char { Siempre, Reimpresion, Exportacion };

// What comes instead of a print.
enum class Aviso : unsigned char {
    Ninguno,
    NoImprime,   // "La factura S-N quedo grabada; el formato N no imprime documento"
    Generado,    // "Se generó el documento: " + line feed + S-N
};

// FEL certification or GFACE registration, and the layout's FEL or GFACE twin, decided by the invoice's
// date against FelEntrada with FEL "S" (the invoice query), or by FEL "S" alone (re-invoicing).
enum class Regla : unsigned char { Fija, FelSegunFecha, FelSegunParametro };

// What one situation does with the row's codes.
struct Paso {
    Situacion situacion = Situacion::PostVenta;
    Cuando cuando = Cuando::Siempre;
    Aviso aviso = Aviso::Ninguno;
    bool anuncio = false;                          // "Se imprimira la factura No. " first, then the print
    Preparacion preparacion = Preparacion::Ninguna;
    Regla regla = Regla::Fija;
    QString tipoDte;                               // what El Salvador signs it as
    bool gfaceEnLayout = false;                    // the layout registers with GFACE itself: its client must be there
    Leyenda leyenda = Leyenda::Ninguna;
    Diseno diseno;                                 // Familia::Paso code 0: nothing is printed
    Papel papel = Papel::Cero;
    Puesto puesto = Puesto::Facturacion;
    Impresora impresora = Impresora::Serie;
    QStringList copias;                            // the sets one call of a design prints
    QStringList rotulos;                           // one call a legend, each reading the invoice again
    int copia = 0;
    Montos montos = Montos::Ninguno;
    bool cierraCaja = false;
    bool sinPapel = false;                         // the fiscal printer's file: nothing printed here
    int desdeFelEntrada = 0;                       // a reprint in the FEL installation from FelEntrada: printed as this code
    bool antesQueInstalacionTardia = false;        // a reprint: printed under its own code before the late installation's rule

    bool imprime() const { return !(diseno.familia == Familia::Paso && diseno.codigo == 0); }

    Paso si(Cuando c) && { cuando = c; return std::move(*this); }
    Paso anunciada() && { anuncio = true; return std::move(*this); }
    Paso certificada() && { preparacion = Preparacion::Fel; return std::move(*this); }
    Paso registrada() && { preparacion = Preparacion::Gface; return std::move(*this); }
    Paso firmada(const char* tipo) && { preparacion = Preparacion::FirmaSV; tipoDte = QLatin1String(tipo); return std::move(*this); }
    Paso segun(Regla r) && { regla = r; return std::move(*this); }
    Paso conGfaceEnLayout() && { gfaceEnLayout = true; return std::move(*this); }
    Paso con(Leyenda l) && { leyenda = l; return std::move(*this); }
    Paso con(Papel p) && { papel = p; return std::move(*this); }
    Paso en(Puesto p) && { puesto = p; return std::move(*this); }
    Paso en(Impresora i) && { impresora = i; return std::move(*this); }
    Paso enJuegos(QStringList c) && { copias = std::move(c); return std::move(*this); }
    Paso rotulados(QStringList r) && { rotulos = std::move(r); return std::move(*this); }
    Paso conCopia(int c) && { copia = c; return std::move(*this); }
    Paso con(Montos m) && { montos = m; return std::move(*this); }
    Paso cerrando() && { cierraCaja = true; return std::move(*this); }
    Paso enArchivo() && { sinPapel = true; return std::move(*this); }
    Paso desde(int codigo) && { desdeFelEntrada = codigo; return std::move(*this); }
    Paso primero() && { antesQueInstalacionTardia = true; return std::move(*this); }
};

// A layout key whose code 0 stands for the format code being printed.
inline constexpr int kSuCodigo = 0;

struct Fila {
    QList<int> codigos;        // empty: any code no other row lists
    std::vector<Paso> pasos;
};

// Every row, the catch-all last.
const std::vector<Fila>& Tabla();

// The step of a situation for a code (the catch-all's when the code's row does not name the situation),
// its layout's own code filled in; nullptr when the situation does nothing with it. `reimpresion` and
// `exportacion` choose among the after-sale print's alternatives (a first amount other than 0, a PDF
// folder).
const Paso* PasoDe(int formato, Situacion situacion, bool reimpresion = false, bool exportacion = false);
Diseno DisenoDe(const Paso& paso, int formato, bool gface = false);

// El Salvador's full-page documents: the after-sale step of the code signs it and prints its own page.
bool EsDocumentoDte(int formato);
QString TipoDte(int formato);

// The invoice query's rules before it looks a code up.
struct ReglasReimpresion {
    QDateTime cambioCertificador;        // invoices before it print on the legacy layout ...
    QList<int> instalacionesSinCambio;   // ... except in these installations
    QString pais;                        // ... and outside this country
    int legado = 0;                      // the legacy layout's code
    std::vector<std::pair<QString, short>> anteriores;   // the series' code before the change, by series (exact)
    int instalacionTardia = 0;           // this installation kept one layout ...
    QDateTime finInstalacionTardia;      // ... until this date ...
    int codigoTardio = 0;                // ... printed under this code
    int instalacionFel = 0;              // the installation whose codes move to their FEL twin from FelEntrada
};
const ReglasReimpresion& Reimpresion();

// The FEL letter invoice the developers' range certification prints.
inline constexpr Diseno kCartaFel{Familia::Facturacion, 249};

}  // namespace Impresion
