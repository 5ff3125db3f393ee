/*
 * Prints the multi-branch formats through one routine, imprimir, driven by a table of constants.
 * Each public method passes its own constant, which picks the layout, the source of the options,
 * the last legend code and whether the print permission applies. imprimir reads the electronic
 * document, builds the options, takes the layout's restored instance, fills it, sets the legend,
 * runs it and shows it. RegistrarMultilocal makes the same methods reachable by format number, and
 * the two helpers in reprint deal with the legend and with restoring a used report.
 */
#include "base/globales.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "layouts/armultilocal.h"
#include "layouts/arnorvestamultilocalfel.h"
#include "printing/impresion.h"
#include "reprint/frmcon_facturas.h"
#include "reprint/reimpresion_comun.h"
#include "reprint/reimpresion_multilocal.h"
#include "shell/conexion.h"
#include "shell/servidor.h"
#include "shell/sesion.h"
#include "ui/messages.h"

#include <stdexcept>

using print::report::Report;

namespace reprint {

// Codes outside what the format names fall back to "RE IMPRESION". With hasta 5, code 3 takes the
// shared text and code 6 the fallback; with hasta 6, code 6 gives "RI"; codes 0 and 1 take the
// fallback for every format.
QString TextoLeyenda(short leyenda, short hasta)
{
    // Has to come before the range test, which would also accept 6 when hasta is 6 and return the
    // shared text instead.
    if (leyenda == 6 && hasta >= 6) return QStringLiteral("RI");
    if (leyenda >= 2 && leyenda <= hasta) return reprint::TextoLeyenda(leyenda);
    return QStringLiteral("RE IMPRESION");
}

// Undoes what an earlier fill changed, so captions or hidden controls of one invoice do not reach
// the next. Sections are paired by position and any surplus on either side is left alone, so
// diseno should be the same layout as r.
void Restablecer(Report& r, Report& diseno)
{
    const auto destino = r.sections();
    const auto origen = diseno.sections();
    for (size_t i = 0; i < destino.size() && i < origen.size(); ++i) {
        destino[i]->controls = origen[i]->controls;
        destino[i]->visible = origen[i]->visible;
        destino[i]->height = origen[i]->height;
        destino[i]->backColor = origen[i]->backColor;
    }
    r.page = diseno.page;
    r.watermark = diseno.watermark;
    // The check is emptied rather than copied from the design, so one set for an earlier print
    // does not carry over. imprimir applies the permission again where the format asks for it.
    r.setPrintCheck({});
    r.setPrintToolEnabled(diseno.printToolEnabled());
}

}  // namespace reprint

namespace {

using layouts::OpcionesMultiLocal;

// The layouts imprimir can use. A new value needs its case in instancia, because the nullptr
// returned there for an unmatched value would be dereferenced by imprimir.
enum class Diseno {
    NorvestaMultiLocalFEL,
    NorvestaMultiLocal,
    NorvestaDolaresExportFEL,
    NorvestaDolaresExport,
    VelcorinMultiLocalFEL,
    VelcorinMultiLocal,
    VelcorinExportFEL,
    VelcorinExport
};

// The captions and visibility the reprint's own routines set before the layout's own ones take over.
enum class Encabezado {
    Ninguno,
    Exportacion248Gface,  // NoRetenedor and the installation decide the withholding and free-zone legends
    Ticket250Fel,         // not an exchange invoice: no "CAMBIARIA", no clause
    Ticket250Gface
};

// The payee of the exchange-invoice clause.
enum class Beneficiario { NomCorpMayusculas, Pagare, SegundaEmpresa };

// A row works in one of two ways. With emision other than 0, only diseno, emision, hasta and ad05
// are read, and the remaining members are fillers. With emision 0, opciones builds the options
// from those other members, so each of them counts.
struct Diferencias {
    Diseno diseno;
    int emision;          // a FEL copy of the issue print of this format; 0: the reprint's own fill below
    bool gface;
    // May be null only in rows that have an emision, where it is not read.
    const char* recargo;
    Encabezado encabezado;
    Beneficiario beneficiario;
    bool sello;
    short hasta;          // the last legend code the routine names
    bool ad05;            // the preview prints only for holders of AD05
    bool usuarioSesion;   // "IMPRESION ACTUAL:" names the login rather than the invoice's user
};

const char* const kDolares = "** SE HARA UN RECARGO DE US.$.50.00 POR CHEQUE RECHAZADO **";
const char* const kQuetzales = "** SE HARA UN RECARGO DE Q.250.00 POR CHEQUE RECHAZADO **";
// Differs from kQuetzales only by the space after "Q.", and is used by the two rows of format 250.
const char* const kQuetzalesTicket = "** SE HARA UN RECARGO DE Q. 250.00 POR CHEQUE RECHAZADO **";
// Short names that keep the rows below readable. In rows with an emision they are fillers, but in
// k255, k256 and k257 they are real choices: no special header, and the second company as payee.
constexpr auto N = Encabezado::Ninguno;
constexpr auto E = Beneficiario::SegundaEmpresa;

// The FEL copies print as the issue print of their format, with the server's time in "IMPRESION ACTUAL:".
constexpr Diferencias k247FEL{Diseno::NorvestaMultiLocalFEL, 247, false, nullptr, N, E, false, 6, true, false};
constexpr Diferencias k248FEL{Diseno::NorvestaDolaresExportFEL, 248, false, nullptr, N, E, false, 6, true, false};
constexpr Diferencias k249{Diseno::NorvestaMultiLocalFEL, 249, false, nullptr, N, E, false, 6, true, false};
// The issue format is not the routine's own number here: 258 takes the options of 255, 259 those
// of 256 and 260 those of 257.
constexpr Diferencias k258{Diseno::VelcorinMultiLocalFEL, 255, false, nullptr, N, E, false, 4, true, false};
constexpr Diferencias k259{Diseno::VelcorinMultiLocalFEL, 256, false, nullptr, N, E, false, 4, true, false};
constexpr Diferencias k260{Diseno::VelcorinExportFEL, 257, false, nullptr, N, E, false, 4, true, false};
constexpr Diferencias k302{Diseno::NorvestaMultiLocalFEL, 302, false, nullptr, N, E, false, 4, true, false};
// From here on emision is 0 and every member matters. This is the one row with ad05 false, so
// imprimir does not apply the print permission to it.
constexpr Diferencias k247GFACE{Diseno::NorvestaMultiLocal, 0, true, kDolares, N, Beneficiario::Pagare, false, 5, false, true};
constexpr Diferencias k248GFACE{Diseno::NorvestaDolaresExport, 0, true, kDolares, Encabezado::Exportacion248Gface, Beneficiario::NomCorpMayusculas, false, 5, true, false};
// A FEL row that still uses the reprint's own fill, because its emision is 0. It is also the only
// row that asks for the sello.
constexpr Diferencias k250FEL{Diseno::NorvestaMultiLocalFEL, 0, false, kQuetzalesTicket, Encabezado::Ticket250Fel, Beneficiario::Pagare, true, 5, true, true};
constexpr Diferencias k250GFACE{Diseno::NorvestaMultiLocal, 0, true, kQuetzalesTicket, Encabezado::Ticket250Gface, Beneficiario::NomCorpMayusculas, false, 5, true, true};
constexpr Diferencias k255{Diseno::VelcorinMultiLocal, 0, true, kQuetzales, N, E, false, 5, true, true};
constexpr Diferencias k256{Diseno::VelcorinMultiLocal, 0, true, kDolares, N, E, false, 5, true, true};
constexpr Diferencias k257{Diseno::VelcorinExport, 0, true, kDolares, N, E, false, 5, true, false};

// Maps each value to its layout class. The instance comes back restored to its design, so anything
// set on it before this call is lost; filling has to come afterwards.
std::shared_ptr<Report> instancia(Diseno d)
{
    using namespace layouts;
    switch (d) {
    case Diseno::NorvestaMultiLocalFEL: return reprint::InstanciaRestablecida<arNorvestaMultiLocalFEL>();
    case Diseno::NorvestaMultiLocal: return reprint::InstanciaRestablecida<arNorvestaMultiLocal>();
    case Diseno::NorvestaDolaresExportFEL: return reprint::InstanciaRestablecida<arNorvestaDolaresExportFEL>();
    case Diseno::NorvestaDolaresExport: return reprint::InstanciaRestablecida<arNorvestaDolaresExport>();
    case Diseno::VelcorinMultiLocalFEL: return reprint::InstanciaRestablecida<arVelcorinMultiLocalFEL>();
    case Diseno::VelcorinMultiLocal: return reprint::InstanciaRestablecida<arVelcorinMultiLocal>();
    case Diseno::VelcorinExportFEL: return reprint::InstanciaRestablecida<arVelcorinExportFEL>();
    case Diseno::VelcorinExport: return reprint::InstanciaRestablecida<arVelcorinExport>();
    }
    return nullptr;
}

// Only the corporate name is put in upper case; the two parameters are used as LeerParametro
// returns them.
QString beneficiario(Beneficiario b)
{
    switch (b) {
    case Beneficiario::NomCorpMayusculas: return Sesion::gNomCorp.toUpper();
    case Beneficiario::Pagare: return Funciones::LeerParametro(QStringLiteral("PagareBeneficiario"));
    case Beneficiario::SegundaEmpresa: return Funciones::LeerParametro(QStringLiteral("SegundaEmpresaRazonSocial"));
    }
    return {};
}

OpcionesMultiLocal opciones(const Diferencias& d, const QDateTime& ahora)
{
    // The issue options are taken whole and only the print time is replaced, so a change in
    // OpcionesEmision reaches these reprints too.
    if (d.emision != 0) {
        OpcionesMultiLocal o = layouts::OpcionesEmision(d.emision);
        o.impresionActual = ahora;
        return o;
    }
    OpcionesMultiLocal o;
    o.gface = d.gface;
    o.recargo = QString::fromUtf8(d.recargo);
    o.beneficiario = beneficiario(d.beneficiario);
    o.usuarioSesion = d.usuarioSesion;
    o.impresionActual = ahora;
    o.sello = d.sello;
    // Queues a caption for a named control; nothing is written to the report until
    // LlenarMultiLocal receives the options.
    auto texto = [&o](const char* control, const QString& valor) { o.textos.emplace_back(QLatin1String(control), valor); };
    switch (d.encabezado) {
    case Encabezado::Ninguno: break;
    case Encabezado::Exportacion248Gface:
        o.sat2SegunNoRetenedor = true;
        texto("lblPieCorp", Sesion::gNomCorp.toUpper());
        o.ocultosFueraInstalacion1 = {QStringLiteral("lblSat2")};
        o.zonaFranca = true;
        o.mostrarSat2 = true;
        break;
    case Encabezado::Ticket250Fel:
        // An empty text is an entry like any other: it asks for a blank caption, where the GFACE
        // ticket asks for "PURA".
        texto("CodigoSat", QString());
        o.ocultarClausula = true;
        break;
    case Encabezado::Ticket250Gface:
        texto("CodigoSat", QStringLiteral("PURA"));
        o.ocultarClausula = true;
        o.ocultosFueraInstalacion1 = {QStringLiteral("lblSAT2")};
        break;
    }
    return o;
}

// Returns nullptr after a failed or empty read, but throws when the lines fail, so a caller has to
// expect both.
std::shared_ptr<Report> imprimir(const Diferencias& d, const QString& serie, int numero, short leyenda)
{
    db::RecordSet documento;
    // Read before the instance is taken, because restoring it would wipe a preview of the same
    // layout that is still open. A missing document therefore leaves that preview untouched.
    if (!Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetEDocumento"), QStringLiteral("01"))
                                  .text(QStringLiteral("Serie"), serie)
                                  .integer(QStringLiteral("Numero"), numero),
                              documento))
        return nullptr;
    if (documento.eof()) {
        Funciones::MostrarError(QStringLiteral("No se encontro el documento electronico de la factura %1-%2").arg(serie).arg(numero));
        return nullptr;
    }
    const OpcionesMultiLocal o = opciones(d, Funciones::FechaServidor());
    std::shared_ptr<Report> r = instancia(d.diseno);
    layouts::LlenarMultiLocal(*r, documento, serie, numero, o);
    // Set after the fill, so the legend is the last text written to this control before the run.
    r->control(QStringLiteral("lblOriginal")).caption = reprint::TextoLeyenda(leyenda, d.hasta);
    if (d.ad05) reprint::AplicarPermisoImpresion(*r);
    // Thrown before show(), so this call does not bring up a report whose lines could not be read.
    if (!r->run()) throw std::runtime_error("no se pudieron leer las lineas de la factura");
    r->show();
    return r;
}

}  // namespace

// These methods share one signature, which lets RegistrarMultilocal keep them in a single table of
// function pointers. Each adds nothing but its constant.
std::shared_ptr<Report> frmCon_Facturas::ImprimirFormato247FEL(const QString& s, int n, short l) { return imprimir(k247FEL, s, n, l); }
std::shared_ptr<Report> frmCon_Facturas::ImprimirFormato247GFACE(const QString& s, int n, short l) { return imprimir(k247GFACE, s, n, l); }
std::shared_ptr<Report> frmCon_Facturas::ImprimirFormato248FEL(const QString& s, int n, short l) { return imprimir(k248FEL, s, n, l); }
std::shared_ptr<Report> frmCon_Facturas::ImprimirFormato248GFACE(const QString& s, int n, short l) { return imprimir(k248GFACE, s, n, l); }
std::shared_ptr<Report> frmCon_Facturas::ImprimirFormato249(const QString& s, int n, short l) { return imprimir(k249, s, n, l); }
std::shared_ptr<Report> frmCon_Facturas::ImprimirFormato250FEL(const QString& s, int n, short l) { return imprimir(k250FEL, s, n, l); }
std::shared_ptr<Report> frmCon_Facturas::ImprimirFormato250GFACE(const QString& s, int n, short l) { return imprimir(k250GFACE, s, n, l); }
std::shared_ptr<Report> frmCon_Facturas::ImprimirFormato255(const QString& s, int n, short l) { return imprimir(k255, s, n, l); }
std::shared_ptr<Report> frmCon_Facturas::ImprimirFormato256(const QString& s, int n, short l) { return imprimir(k256, s, n, l); }
std::shared_ptr<Report> frmCon_Facturas::ImprimirFormato257(const QString& s, int n, short l) { return imprimir(k257, s, n, l); }
std::shared_ptr<Report> frmCon_Facturas::ImprimirFormato258(const QString& s, int n, short l) { return imprimir(k258, s, n, l); }
std::shared_ptr<Report> frmCon_Facturas::ImprimirFormato259(const QString& s, int n, short l) { return imprimir(k259, s, n, l); }
std::shared_ptr<Report> frmCon_Facturas::ImprimirFormato260(const QString& s, int n, short l) { return imprimir(k260, s, n, l); }
std::shared_ptr<Report> frmCon_Facturas::ImprimirFormato302(const QString& s, int n, short l) { return imprimir(k302, s, n, l); }

// Makes the formats available to Impresion under the Consulta family; they cannot be reached by
// number through it until this has run.
void reprint::RegistrarMultilocal()
{
    using Impresion::Familia;
    using Rutina = std::shared_ptr<Report> (*)(const QString&, int, short);
    // The third value, true, marks the GFACE variant, and only 247, 248 and 250 have both entries.
    // 255, 256 and 257 are registered without it although their constants set gface.
    const std::pair<Impresion::Diseno, Rutina> disenos[] = {
        {{Familia::Consulta, 247}, &frmCon_Facturas::ImprimirFormato247FEL}, {{Familia::Consulta, 247, true}, &frmCon_Facturas::ImprimirFormato247GFACE},
        {{Familia::Consulta, 248}, &frmCon_Facturas::ImprimirFormato248FEL}, {{Familia::Consulta, 248, true}, &frmCon_Facturas::ImprimirFormato248GFACE},
        {{Familia::Consulta, 250}, &frmCon_Facturas::ImprimirFormato250FEL}, {{Familia::Consulta, 250, true}, &frmCon_Facturas::ImprimirFormato250GFACE},
        {{Familia::Consulta, 249}, &frmCon_Facturas::ImprimirFormato249},    {{Familia::Consulta, 255}, &frmCon_Facturas::ImprimirFormato255},
        {{Familia::Consulta, 256}, &frmCon_Facturas::ImprimirFormato256},    {{Familia::Consulta, 257}, &frmCon_Facturas::ImprimirFormato257},
        {{Familia::Consulta, 258}, &frmCon_Facturas::ImprimirFormato258},    {{Familia::Consulta, 259}, &frmCon_Facturas::ImprimirFormato259},
        {{Familia::Consulta, 260}, &frmCon_Facturas::ImprimirFormato260},    {{Familia::Consulta, 302}, &frmCon_Facturas::ImprimirFormato302},
    };
    // The pointer is captured by value because the table is local and gone when this function
    // returns. The report returned by the routine is dropped here, and an exception from it passes
    // through to whoever made the call.
    for (const auto& [diseno, rutina] : disenos)
        Impresion::RegistrarFormato(diseno, [rutina](const Impresion::Llamada& l) { rutina(l.serie, l.numero, l.leyenda); });
}
