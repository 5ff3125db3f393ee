/*
 * Takes an invoice from its series' format code to the layouts that print it. Imprimir runs a
 * Trabajo: leer gets the code, hacer finds its row in the format table, checks that certifier and
 * layout are registered, prepares the document and calls the layout once per copy legend. Layouts
 * come from one shared registry keyed by Diseno. The Resultado is filled along the way, so an
 * early return still tells how far the print got.
 */
#include "printing/impresion.h"

#include "base/globales.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "printing/certificacion.h"
#include "printing/registro.h"
#include "printing/tablaformatos.h"
#include "shell/conexion.h"
#include "shell/permisos.h"
#include "shell/sesion.h"
#include "ui/messages.h"

#include <QRegularExpression>
#include <map>

namespace Impresion {

const char* const kSinRegistroGface = "El registro GFACE no esta disponible en esta version";

namespace {

const QString kTitulo = QStringLiteral("Facturacion");

// Touched on the user-interface thread only, as every print is.
std::map<Diseno, Rutina>& registro()
{
    static std::map<Diseno, Rutina> r;
    static bool propios = false;
    // The flag is set before the registration call, so a RegistrarFormato made from inside it
    // re-enters registro() without starting the registration again.
    if (!propios) {
        // The printing subsystem's own layouts are there before anything registers over them.
        propios = true;
        printing::RegistrarDisenos();
    }
    return r;
}

QString clave(const QString& serie, int numero)
{
    return serie + QLatin1Char('-') + QString::number(numero);
}

// What the situation read of the series, or was given.
struct Lectura {
    int formato = 0;
    // Stays 0 when the caller gave the code or the after-sale query was used; a row that passes
    // the paper length then passes 0.
    double largo = 0;
    bool checkList = false;
};

// How a situation tells the user.
bool comoError(Situacion s)
{
    return s == Situacion::Reimpresion || s == Situacion::Vista || s == Situacion::Selector || s == Situacion::Refacturacion;
}

void decir(Situacion s, const QString& texto)
{
    if (comoError(s))
        Funciones::MostrarError(texto);
    else
        Funciones::Mensaje(texto, kTitulo);
}

void fallo(Situacion s, const QString& serie, int numero, const QString& motivo)
{
    // Narrower than comoError: in re-invoicing a layout that fails gets the warning that the
    // invoice is stored and can be reprinted, while its refusals are still shown as errors.
    if (s == Situacion::Reimpresion || s == Situacion::Vista || s == Situacion::Selector)
        Funciones::MostrarError(QStringLiteral("No se logro imprimir la factura %1-%2: %3").arg(serie).arg(numero).arg(motivo));
    else
        AvisarNoImpresa(serie, numero, motivo);
}

// Each situation reads the series' print record as it always has; false when there is nothing to print
// (what it owes the user has been told).
bool leer(const Documento& d, Situacion s, Lectura& l)
{
    const auto serie = db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("A")).text(QStringLiteral("SERIE"), d.serie);
    // A code the caller gives is printed under as it is: the invoice's own in the query, or the document
    // El Salvador signs.
    if (d.formato != 0) {
        // Only the code is set, so no pick list follows a print whose code was given, even in the
        // invoicing situation.
        l.formato = d.formato;
        return true;
    }
    db::RecordSet rs;
    switch (s) {
    case Situacion::Reimpresion:
    case Situacion::Vista:
        // These two print only under a code the caller gives; without one they end silently, with
        // formato 0 in the result.
        return false;
    case Situacion::PostVenta:
        if (!Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetFacturas2"), QStringLiteral("01")).text(QStringLiteral("Serie"), d.serie), rs))
            return false;
        if (rs.eof()) {
            Funciones::Mensaje(TextoSinFormato(d.serie), kTitulo);
            return false;
        }
        l.formato = int(rs.field(QStringLiteral("Formato")).toInt());
        return true;
    case Situacion::Facturacion:
    case Situacion::Refacturacion:
        if (!Funciones::Consultar(serie, rs)) return false;
        break;
    case Situacion::Caja:
    case Situacion::Selector:
        if (!Funciones::Consultar(serie, rs, QStringLiteral("S"), 0)) return false;
        break;
    }
    if (rs.eof()) {
        // The invoice is stored; at issue and at the desk the user must know it has no paper.
        if (s == Situacion::Facturacion || s == Situacion::Caja) Funciones::Mensaje(TextoSinFormato(d.serie), kTitulo);
        return false;
    }
    l.largo = rs.field(QStringLiteral("LARGO")).toDouble();
    l.formato = int(rs.field(QStringLiteral("FORMATO")).toInt());
    // CHECKLIST counts in the invoicing situation alone; elsewhere the pick list is never run from
    // here.
    l.checkList = s == Situacion::Facturacion && rs.text(QStringLiteral("CHECKLIST")) == QLatin1String("S");
    return true;
}

// One print of one invoice, used once: it keeps its own copies of the document and context, and r_
// gathers the outcome as the steps pass.
class Trabajo {
public:
    Trabajo(const Documento& d, const Contexto& c) : d_(d), c_(c)
    {
        r_.serie = d.serie;
        r_.numero = d.numero;
    }

    Resultado ejecutar()
    {
        Lectura l;
        // Returning before formato is set leaves it 0, which callers can take as "no code was
        // read".
        if (!leer(d_, c_.situacion, l)) return r_;
        r_.formato = l.formato;
        // Every refusal inside hacer returns only from hacer, so control still comes back here for
        // the pick list.
        hacer(l);
        // At issue the pick list follows whatever happened: a refusal, a code without a layout, a failure.
        if (l.checkList)
            if (const Rutina p = RutinaDe(kPickList)) p(base(kPickList));
        return r_;
    }

private:
    // The part of the call that a layout and the pick list share; legend, amounts and copies keep
    // their defaults. It copies r_.formato, so it must run after ejecutar has stored the code.
    Llamada base(Diseno diseno) const
    {
        Llamada l;
        l.diseno = diseno;
        l.serie = d_.serie;
        l.numero = d_.numero;
        l.formato = r_.formato;
        l.enEmision = c_.enEmision;
        l.formatoAnterior = c_.formatoAnterior;
        l.ventana = c_.ventana;
        return l;
    }

    void hacer(const Lectura& lectura)
    {
        const Situacion s = c_.situacion;
        // The two flags tell the table whether the amount is other than zero (a reprint, after a
        // sale) and whether a PDF folder was given. A code without a row ends here with no
        // message.
        const Paso* p = PasoDe(r_.formato, s, !c_.valor.esCero(), !c_.carpetaPDF.isEmpty());
        if (!p) return;
        switch (p->aviso) {
        case Aviso::Ninguno: break;
        case Aviso::NoImprime: decir(s, TextoNoImprime(d_.serie, d_.numero, r_.formato)); return;
        case Aviso::Generado: decir(s, QStringLiteral("Se gener\u00f3 el documento: \n") + clave(d_.serie, d_.numero)); return;
        }
        if (!p->imprime()) return;
        // Set ahead of the availability checks and the preparation, so it stays true when one of
        // them stops the print.
        r_.cerrarCaja = p->cierraCaja;
        if (p->anuncio) Funciones::Mensaje(TextoAviso(d_.serie, d_.numero), kTitulo);

        // Which preparation and which twin: by the row, or by the rule of the situation.
        Preparacion preparacion = p->preparacion;
        // A fixed row keeps its own preparation. Under a rule, either the context's flag or the
        // FEL parameter decides, and a parameter other than "S" means GFACE.
        bool fel = preparacion == Preparacion::Fel;
        if (p->regla != Regla::Fija) {
            fel = p->regla == Regla::FelSegunFecha ? c_.fel : Funciones::LeerParametro(QStringLiteral("FEL")) == QLatin1String("S");
            preparacion = fel ? Preparacion::Fel : Preparacion::Gface;
        }
        // The last argument asks for the GFACE twin, and only for a row under a rule that came out
        // as GFACE; a fixed GFACE row passes false.
        const Diseno diseno = DisenoDe(*p, r_.formato, p->regla != Regla::Fija && !fel);

        // Nothing is sent to an authority for a row this build cannot print.
        const bool gface = preparacion == Preparacion::Gface || p->gfaceEnLayout;
        if (gface && !CertificadorFijado(Preparacion::Gface)) {
            decir(s, QLatin1String(kSinRegistroGface));
            return;
        }
        // Since the registry never holds an empty routine, passing this check also means that
        // RutinaDe below returns one that can be called.
        if (!CertificadorFijado(preparacion) || !FormatoRegistrado(diseno)) {
            decir(s, TextoNoDisponible(r_.formato));
            return;
        }
        // Here the missing permission stops the print, and does so before the document is
        // prepared. The other prompted legends fall back to 1 instead.
        if (p->leyenda == Leyenda::CortaConPermiso && !Funciones::TienePermiso(QStringLiteral("VX03"), Sesion::gIdUsuario, true)) return;

        // The chooser asks the legend before it certifies; the query after.
        short leyenda = 0;
        if (s == Situacion::Selector) leyenda = pedirLeyenda(p->leyenda);
        const Desenlace preparado = Preparar(Solicitud{preparacion, QStringLiteral("FAC"), d_.serie, d_.numero, 0, p->tipoDte, {}});
        if (!preparado.listo) {
            // The authorities tell their own refusals; a failed signing is told here.
            if (preparacion == Preparacion::FirmaSV) Funciones::MostrarError(QStringLiteral("No se logro firmar documento, no se puede imprimir"));
            return;
        }
        if (s != Situacion::Selector) leyenda = pedirLeyenda(p->leyenda);

        Llamada l = base(diseno);
        l.leyenda = leyenda;
        l.fel = fel;
        l.puesto = p->puesto;
        l.impresora = p->impresora;
        l.copias = p->copias;
        l.copia = p->copia;
        // With LARGO 11 and code 32, a Papel::Largo row passes 11, a Papel::Formato row passes 32
        // and any other passes 0.
        l.argumento = p->papel == Papel::Largo ? lectura.largo : p->papel == Papel::Formato ? r_.formato : 0;
        montos(p->montos, l);
        const Rutina rutina = RutinaDe(diseno);
        // A row without copy legends still prints once, with an empty one; a row with two runs the
        // layout twice on the same call data.
        const QStringList rotulos = p->rotulos.isEmpty() ? QStringList{QString()} : p->rotulos;
        for (const QString& rotulo : rotulos) {
            l.rotulo = rotulo;
            // A copy reads its data again; one that fails ends the print with the situation's message.
            try {
                const Impresa i = rutina(l);
                // Handing over to another print, or writing the fiscal file, puts nothing on paper here.
                if (diseno.familia != Familia::Paso && !p->sinPapel) {
                    // Each copy overwrites the counts, so those of the last one printed remain. If
                    // the second copy fails, impresa stays true because the first was printed.
                    r_.impresa = true;
                    r_.lineas = i.lineas;
                    r_.capacidad = i.capacidad;
                }
            } catch (const std::exception& e) {
                fallo(s, d_.serie, d_.numero, QString::fromStdString(e.what()));
                // The copies after a failed one are not tried.
                return;
            }
        }
    }

    short pedirLeyenda(Leyenda leyenda) const
    {
        const auto vx03 = [] { return Funciones::TienePermiso(QStringLiteral("VX03"), Sesion::gIdUsuario, true); };
        switch (leyenda) {
        case Leyenda::Ninguna: return 0;
        case Leyenda::Uno: return 1;
        case Leyenda::DelContexto: return c_.leyenda;
        // Without the permission there is no prompt, and the print carries legend 1.
        case Leyenda::Eleccion: return vx03() ? ElegirLeyenda(false) : short(1);
        case Leyenda::Corta: return vx03() ? ElegirLeyenda(true) : short(1);
        // No permission test here: hacer has already made it before reaching this point.
        case Leyenda::CortaConPermiso: return ElegirLeyenda(true);
        }
        return 0;
    }

    // Fills only the amounts the row's layout reads; whatever a case leaves out keeps the zero or
    // empty value it has in a new Llamada.
    void montos(Montos m, Llamada& l) const
    {
        const base::Decimal cero;
        switch (m) {
        case Montos::Ninguno: break;
        case Montos::Cobrado:
            l.cobrado = c_.cobrado;
            // The PDF folder travels only with this choice, so a row with any other never hands it
            // to its layout.
            l.carpetaPDF = c_.carpetaPDF;
            break;
        case Montos::Valor: l.valor = c_.valor; break;
        case Montos::Cero: l.valor = l.cobrado = l.cambio = cero; break;
        case Montos::CobradoUno: l.valor = l.cambio = cero; l.cobrado = base::Decimal(1); break;
        case Montos::ValorUno: l.cobrado = l.cambio = cero; l.valor = base::Decimal(1); break;
        case Montos::DeLaCaja:
            l.valor = c_.valor;
            l.cobrado = c_.cobrado;
            l.cambio = c_.cambio;
            break;
        }
    }

    Documento d_;
    Contexto c_;
    Resultado r_;
};

}  // namespace

void RegistrarFormato(Diseno diseno, Rutina rutina)
{
    // Registering a key again replaces its routine, so the last registration wins. Erasing on an
    // empty one keeps FormatoRegistrado true only for keys that can be run.
    if (rutina)
        registro()[diseno] = std::move(rutina);
    else
        registro().erase(diseno);
}

bool FormatoRegistrado(Diseno diseno)
{
    return registro().contains(diseno);
}

Rutina RutinaDe(Diseno diseno)
{
    // The routine is returned by copy, so a caller can go on using it even if the registry changes
    // meanwhile. An unknown key gives an empty one, which must be tested before it is called.
    const auto it = registro().find(diseno);
    return it == registro().end() ? Rutina{} : it->second;
}

Resultado Imprimir(const Documento& documento, const Contexto& contexto)
{
    return Trabajo(documento, contexto).ejecutar();
}

QString Resultado::avisoLineas() const
{
    return QStringLiteral("La factura %1 tiene %2 lineas y la forma admite %3").arg(clave(serie, numero)).arg(lineas).arg(capacidad);
}

short LeerLeyenda(const std::optional<QString>& respuesta)
{
    if (!respuesta) return 0;
    // Reads leading blanks, a sign and digits, and ignores the rest: " 3.7" gives 3, "-2x" gives
    // -2, and "x3" does not match and gives 0.
    static const QRegularExpression numero(QStringLiteral("^\\s*([+-]?)(\\d+)"));
    const auto m = numero.match(*respuesta);
    if (!m.hasMatch()) return 0;
    bool ok = false;
    const qlonglong valor = m.captured(2).toLongLong(&ok);
    // The size is tested before the sign is applied: 32767 passes and 32768 gives 0 with either
    // sign. Digits too many for 64 bits clear ok and also give 0.
    if (!ok || valor > 32767) return 0;
    return short(m.captured(1) == QLatin1String("-") ? -valor : valor);
}

short ElegirLeyenda(bool corta)
{
    const QString prompt = corta ? QStringLiteral("Leyenda 1-Reimpresion, 2-Original, 3-Copia 1, 4-Copia 2")
                                 : QStringLiteral("Leyenda 1-Reimpresion, 2-Original, 3-Copia 1, 4-Copia 2, 5-Copia 3");
    // Cancel and the untouched default both come out as legend 0.
    return LeerLeyenda(Funciones::PedirTexto(QStringLiteral("Leyenda"), prompt, QStringLiteral("0")));
}

QString TextoNoImpresa(const QString& serie, int numero, const QString& motivo)
{
    // Both texts go in through a single arg call, so a "%2" inside the series is not taken for the
    // place of the reason.
    return QStringLiteral("La factura %1 quedo grabada pero no se imprimio: %2. Reimprimala desde Consulta de Facturas")
        .arg(clave(serie, numero), motivo);
}

void AvisarNoImpresa(const QString& serie, int numero, const QString& motivo)
{
    Funciones::Mensaje(TextoNoImpresa(serie, numero, motivo), kTitulo, ui::Icon::Warning);
}

QString TextoNoDisponible(int formato)
{
    return QStringLiteral("El formato de impresion %1 no esta disponible en esta version").arg(formato);
}

QString TextoSinFormato(const QString& serie)
{
    return QStringLiteral("La serie %1 no tiene formato de impresion").arg(serie);
}

QString TextoNoImprime(const QString& serie, int numero, int formato)
{
    return QStringLiteral("La factura %1 quedo grabada; el formato %2 no imprime documento").arg(clave(serie, numero)).arg(formato);
}

QString TextoAviso(const QString& serie, int numero)
{
    return QStringLiteral("Se imprimira la factura No. \n") + clave(serie, numero);
}

}  // namespace Impresion
