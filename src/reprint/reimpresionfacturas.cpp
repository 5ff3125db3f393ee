#include "reprint/reimpresionfacturas.h"

#include "base/sesion.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "printing/impresionfacturas.h"
#include "shell/conexion.h"
#include "shell/permisos.h"
#include "shell/sesion.h"
#include "ui/messages.h"

#include <QLocale>
#include <QRegularExpression>
#include <map>

namespace ReimpresionFacturas {

const char* const kSinRegistroGface = "El registro GFACE no esta disponible en esta version";

namespace {

std::map<int, Impresion>& impresiones()
{
    static std::map<int, Impresion> m;
    return m;
}

Certificador& certificador()
{
    static Certificador c;
    return c;
}

RegistroGface& registroGface()
{
    static RegistroGface r;
    return r;
}

// The change of certifier took effect on 1 February 2018; installation 2 kept its layout until June.
const QDateTime kCambioGface(QDate(2018, 2, 1), QTime(0, 0));
const QDateTime kFinInstalacion2(QDate(2018, 6, 1), QTime(0, 0));

QString noEncontrada(const QString& serie, int numero)
{
    return QStringLiteral("No se encontro la factura %1-%2").arg(serie).arg(numero);
}

const QString kFelEntradaInvalida = QStringLiteral("El parametro FelEntrada no tiene una fecha valida");

}  // namespace

std::optional<Entrada> EntradaDe(int codigo)
{
    using P = Preparacion;
    using L = Leyenda;
    switch (codigo) {
    case 4: case 50: case 51: case 52: case 53: case 55: case 56: case 57: case 58: case 59: case 60: case 61: case 62:
    case 63: case 64: case 65: case 66: case 67: case 69: case 101: case 102: case 103: case 104: case 105: case 111:
    case 54: case 70:
        return Entrada{P::Ninguna, L::Eleccion};
    case 39:
        return Entrada{P::Ninguna, L::CortaConPermiso};
    case 40: case 41: case 42: case 43: case 44: case 300: case 301: case 310: case 311:
    case 80: case 91: case 92:
    case 98: case 99: case 100: case 109: case 110: case 112: case 113: case 114: case 115: case 125:
        return Entrada{P::Ninguna, L::Ninguna};
    case 90:
        return Entrada{P::Ninguna, L::Uno};
    case 150:
        return Entrada{P::Certificar, L::Ninguna};
    case 247: case 248: case 250: case 251:
        return Entrada{P::ReglaFel, L::Eleccion};
    case 249: case 258: case 259: case 260:
        return Entrada{P::Certificar, L::Eleccion};
    case 255: case 256: case 257:
        return Entrada{P::Registrar, L::Eleccion};
    case 302:
        return Entrada{P::Certificar, L::Corta};
    default:
        return std::nullopt;
    }
}

void RegistrarReimpresion(int codigo, Impresion impresion)
{
    if (impresion)
        impresiones()[codigo] = std::move(impresion);
    else
        impresiones().erase(codigo);
}

Impresion ReimpresionDe(int codigo)
{
    auto it = impresiones().find(codigo);
    return it == impresiones().end() ? Impresion{} : it->second;
}

void FijarCertificador(Certificador c)
{
    certificador() = std::move(c);
}

void FijarRegistroGface(RegistroGface r)
{
    registroGface() = std::move(r);
}

std::optional<QDate> LeerFecha(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    for (const char* f : {"yyyy-MM-dd", "dd-MM-yyyy", "dd/MM/yyyy", "d/M/yyyy", "yyyy/MM/dd"}) {
        const QDate d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid()) return d;
    }
    // "01-MAR-2019": the English month abbreviation in any case.
    static const QRegularExpression mes(QStringLiteral("^(\\d{1,2})-([A-Za-z]{3})-(\\d{4})$"));
    const auto m = mes.match(t);
    if (m.hasMatch()) {
        const QString abreviatura = m.captured(2).toLower();
        for (int i = 1; i <= 12; ++i) {
            if (QLocale::c().monthName(i, QLocale::ShortFormat).toLower() == abreviatura) {
                const QDate d(m.captured(3).toInt(), i, m.captured(1).toInt());
                if (d.isValid()) return d;
            }
        }
    }
    return std::nullopt;
}

Plan Decidir(const Factura& factura, const Contexto& contexto)
{
    Plan plan;
    if (!factura.fecha.isValid()) {
        plan.tipo = Plan::Tipo::Error;
        plan.mensaje = noEncontrada(factura.serie, factura.numero);
        return plan;
    }
    auto imprimir = [&](int codigo, Entrada entrada) {
        plan.tipo = Plan::Tipo::Imprimir;
        plan.codigo = codigo;
        plan.entrada = entrada;
        return plan;
    };
    auto error = [&](const QString& mensaje) {
        plan.tipo = Plan::Tipo::Error;
        plan.mensaje = mensaje;
        return plan;
    };

    // Invoices of the former certifier print in the legacy layout under the format their series had then.
    if (contexto.instalacion != 3 && contexto.instalacion != 23 && contexto.agencia.toUpper() == QLatin1String("GT")
        && factura.fecha < kCambioGface) {
        static const std::map<QString, short> anteriores{{QStringLiteral("DT"), 50}, {QStringLiteral("NVA"), 55}, {QStringLiteral("MT"), 56}};
        const auto it = anteriores.find(factura.serie);
        if (it == anteriores.end()) return error(QStringLiteral("Debe definir el formato que se tenia antes del cambio de GFACE"));
        plan.formatoAnterior = it->second;
        return imprimir(50, Entrada{Preparacion::Ninguna, Leyenda::Eleccion});
    }

    int codigo = factura.formato;
    if (codigo == 80) return imprimir(80, Entrada{});
    if (contexto.instalacion == 2 && factura.fecha < kFinInstalacion2) return imprimir(70, Entrada{Preparacion::Ninguna, Leyenda::Eleccion});

    if (contexto.instalacion == 6) {
        const auto entrada = LeerFecha(contexto.felEntrada);
        if (!entrada) return error(kFelEntradaInvalida);
        if (factura.fecha >= QDateTime(*entrada, QTime(0, 0)) && codigo >= 255 && codigo <= 257) codigo += 3;
    }

    const auto entrada = EntradaDe(codigo);
    if (!entrada) return plan;
    if (entrada->preparacion == Preparacion::ReglaFel && contexto.fel == QLatin1String("S")) {
        const auto felEntrada = LeerFecha(contexto.felEntrada);
        if (!felEntrada) return error(kFelEntradaInvalida);
        plan.fel = QDateTime(*felEntrada, QTime(0, 0)) <= factura.fecha;
    }
    return imprimir(codigo, *entrada);
}

short LeerLeyenda(const std::optional<QString>& respuesta)
{
    if (!respuesta) return 0;
    static const QRegularExpression numero(QStringLiteral("^\\s*([+-]?)(\\d+)"));
    const auto m = numero.match(*respuesta);
    if (!m.hasMatch()) return 0;
    bool ok = false;
    const qlonglong valor = m.captured(2).toLongLong(&ok);
    if (!ok || valor > 32767) return 0;
    return short(m.captured(1) == QLatin1String("-") ? -valor : valor);
}

short ElegirLeyenda(bool corta)
{
    const QString prompt = corta ? QStringLiteral("Leyenda 1-Reimpresion, 2-Original, 3-Copia 1, 4-Copia 2")
                                 : QStringLiteral("Leyenda 1-Reimpresion, 2-Original, 3-Copia 1, 4-Copia 2, 5-Copia 3");
    return LeerLeyenda(Funciones::PedirTexto(QStringLiteral("Leyenda"), prompt, QStringLiteral("0")));
}

void Reimprimir(const QString& serie, const QString& numeroTexto, QWidget* ventana)
{
    bool ok = false;
    const int numero = numeroTexto.trimmed().toInt(&ok);
    if (serie.isEmpty() || !ok || numero <= 0) return;

    db::RecordSet rs;
    if (!Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("11"))
                                  .text(QStringLiteral("Serie"), serie)
                                  .integer(QStringLiteral("Numero"), numero),
                              rs))
        return;
    Factura factura{serie, numero, 0, {}};
    if (!rs.eof() && !rs.field(QStringLiteral("Fecha")).isNull()) {
        factura.formato = int(rs.field(QStringLiteral("Formato")).toInt());
        factura.fecha = rs.field(QStringLiteral("Fecha")).toDateTime();
    }
    const Contexto contexto{Sesion::gIdInstalacion, Sesion::gIdAgencia, Funciones::LeerParametro(QStringLiteral("FEL")),
                            Funciones::LeerParametro(QStringLiteral("FelEntrada"))};
    const Plan plan = Decidir(factura, contexto);
    if (plan.tipo == Plan::Tipo::Nada) return;
    if (plan.tipo == Plan::Tipo::Error) {
        Funciones::MostrarError(plan.mensaje);
        return;
    }
    const Impresion impresion = ReimpresionDe(plan.codigo);
    if (!impresion) {
        Funciones::MostrarError(ImpresionFacturas::TextoNoDisponible(plan.codigo));
        return;
    }
    if (plan.entrada.leyenda == Leyenda::CortaConPermiso && !Funciones::TienePermiso(QStringLiteral("VX03"), Sesion::gIdUsuario, true))
        return;

    Preparacion preparacion = plan.entrada.preparacion;
    if (preparacion == Preparacion::ReglaFel) preparacion = plan.fel ? Preparacion::Certificar : Preparacion::Registrar;
    if (preparacion == Preparacion::Certificar) {
        if (!certificador()) {
            Funciones::MostrarError(ImpresionFacturas::TextoNoDisponible(plan.codigo));
            return;
        }
        // The certifier reports its own failures.
        if (certificador()(QStringLiteral("FAC"), serie, numero, 0) != -1) return;
    } else if (preparacion == Preparacion::Registrar) {
        if (!registroGface()) {
            Funciones::MostrarError(QLatin1String(kSinRegistroGface));
            return;
        }
        if (registroGface()(serie, numero) != 3) return;
    }

    Llamada llamada{serie, numero, 0, plan.codigo, plan.formatoAnterior, plan.fel, ventana};
    switch (plan.entrada.leyenda) {
    case Leyenda::Ninguna: break;
    case Leyenda::Uno: llamada.leyenda = 1; break;
    case Leyenda::Eleccion:
        llamada.leyenda = Funciones::TienePermiso(QStringLiteral("VX03"), Sesion::gIdUsuario, true) ? ElegirLeyenda(false) : short(1);
        break;
    case Leyenda::Corta:
        llamada.leyenda = Funciones::TienePermiso(QStringLiteral("VX03"), Sesion::gIdUsuario, true) ? ElegirLeyenda(true) : short(1);
        break;
    case Leyenda::CortaConPermiso: llamada.leyenda = ElegirLeyenda(true); break;
    }
    try {
        impresion(llamada);
    } catch (const std::exception& e) {
        Funciones::MostrarError(QStringLiteral("No se logro imprimir la factura %1-%2: %3").arg(serie).arg(numero).arg(QString::fromUtf8(e.what())));
    }
}

void ReimprimirCertificada(const QString& serie, int numero)
{
    db::RecordSet rs;
    if (!Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("11"))
                                  .text(QStringLiteral("Serie"), serie)
                                  .integer(QStringLiteral("Numero"), numero),
                              rs)
        || rs.eof())
        return;
    const int formato = int(rs.field(QStringLiteral("Formato")).toInt());
    if (formato != 247 && formato != 248 && formato != 249) return;
    const Impresion impresion = ReimpresionDe(formato);
    if (!impresion || !certificador()) {
        Funciones::MostrarError(ImpresionFacturas::TextoNoDisponible(formato));
        return;
    }
    if (certificador()(QStringLiteral("FAC"), serie, numero, 0) != -1) return;
    try {
        impresion(Llamada{serie, numero, 6, formato, 0, true, nullptr});
    } catch (const std::exception& e) {
        Funciones::MostrarError(QStringLiteral("No se logro imprimir la factura %1-%2: %3").arg(serie).arg(numero).arg(QString::fromUtf8(e.what())));
    }
}

}  // namespace ReimpresionFacturas
