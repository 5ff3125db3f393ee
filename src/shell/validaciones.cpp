/*
 * Turns a code held in a widget into the name shown beside it, with one stored-procedure query per
 * call. The public look-ups differ in the procedure, option, parameter and column they pass; those
 * with a single display go through nombreDe, while the customer-and-seller one calls buscar
 * itself. Both depend on buscar telling "no such row" apart from "no answer", because only the
 * first may empty the boxes. Nothing is kept between calls.
 */
#include "shell/validaciones.h"

#include "shell/conexion.h"
#include "ui/consulta.h"

#include <QWidget>

namespace ValidacionesDB {

namespace {

// NoEncontrado and Falla both end as false for the outside caller. They stay separate in here so
// that a failed query is not mistaken for a wrong code and does not wipe the entry.
enum class Resultado { Encontrado, NoEncontrado, Falla };

// Runs the look-up and, when a row came back, hands it over; the caller clears on NoEncontrado.
template <typename AlEncontrar>
Resultado buscar(const QString& procedimiento, const QString& opcion, const QString& parametro, const QWidget* codigo,
                 AlEncontrar alEncontrar)
{
    // A missing code box counts as Falla, so no query is sent and the displays are left alone.
    if (!codigo)
        return Resultado::Falla;
    const auto sql = db::Statement::procedure(procedimiento, QStringLiteral("OPCION"), opcion).text(parametro, ui::texto(codigo));
    db::RecordSet rs;
    if (!Funciones::Consultar(sql, rs))
        return Resultado::Falla;
    if (rs.eof())
        return Resultado::NoEncontrado;
    // The row handler may still throw db::Error after the query itself succeeded; that is reported
    // as Falla, not as an unknown code.
    try {
        alEncontrar(rs);
    } catch (const db::Error&) {
        return Resultado::Falla;
    }
    return Resultado::Encontrado;
}

bool nombreDe(const QString& procedimiento, const QString& opcion, const QString& parametro, const QString& columna,
              QWidget* codigo, QWidget* nombre, bool vaciarCodigo)
{
    // Capturing by reference is sound because buscar runs the handler before it returns and does
    // not store it.
    const Resultado r = buscar(procedimiento, opcion, parametro, codigo, [&](const db::RecordSet& rs) {
        ui::ponerTexto(nombre, rs.text(columna));
    });
    if (r == Resultado::NoEncontrado) {
        ui::ponerTexto(nombre, QString());
        if (vaciarCodigo)
            ui::ponerTexto(codigo, QString());
    }
    return r == Resultado::Encontrado;
}

}  // namespace

bool ValidarCliente(QWidget* codigo, QWidget* nombre)
{
    return nombreDe(QStringLiteral("xopGetClientes"), QStringLiteral("I"), QStringLiteral("IDCLIENTE"), QStringLiteral("NOMBRE"),
                    codigo, nombre, true);
}

bool ValidarVendedor(QWidget* codigo, QWidget* nombre)
{
    return nombreDe(QStringLiteral("xopGetVendedores"), QStringLiteral("D"), QStringLiteral("IDVENDEDOR"),
                    QStringLiteral("NOMBRE"), codigo, nombre, true);
}

bool ValidarUsuario(QWidget* codigo, QWidget* nombre)
{
    return nombreDe(QStringLiteral("xopGetUsuarios"), QStringLiteral("A"), QStringLiteral("IDUSUARIO"), QStringLiteral("NOMBRE"),
                    codigo, nombre, true);
}

bool ValidarArticulo(QWidget* codigo, QWidget* descripcion)
{
    return nombreDe(QStringLiteral("xopGetArticulos"), QStringLiteral("C2"), QStringLiteral("IDARTICULO"),
                    QStringLiteral("DESCRIPCION"), codigo, descripcion, false);
}

bool ValidarFamilia(QWidget* codigo, QWidget* descripcion)
{
    return nombreDe(QStringLiteral("xopGetFamilias"), QStringLiteral("D"), QStringLiteral("IDFAMILIA"),
                    QStringLiteral("DESCRIPCION"), codigo, descripcion, true);
}

bool ValidarClienteVendedor(QWidget* codigo, QWidget* nombre, QWidget* vendedor)
{
    const Resultado r = buscar(QStringLiteral("xopGetClientes"), QStringLiteral("W"), QStringLiteral("IDCLIENTE"), codigo,
                               [&](const db::RecordSet& rs) {
                                   // All three columns are read before a display is written, so an
                                   // error on one of them cannot leave the new customer beside the
                                   // old seller.
                                   const QString cliente = rs.text(QStringLiteral("CLIENTE"));
                                   const QString nombreVendedor = rs.text(QStringLiteral("VENDEDOR"));
                                   const QString idVendedor = rs.text(QStringLiteral("IDVENDEDOR"));
                                   ui::ponerTexto(nombre, cliente);
                                   ui::ponerTexto(vendedor, nombreVendedor);
                                   if (vendedor)
                                       vendedor->setProperty("Tag", idVendedor);
                               });
    if (r == Resultado::NoEncontrado) {
        ui::ponerTexto(codigo, QString());
        ui::ponerTexto(nombre, QString());
        ui::ponerTexto(vendedor, QString());
        // The Tag goes together with the visible name; otherwise the previous customer's seller id
        // would stay behind an empty display.
        if (vendedor)
            vendedor->setProperty("Tag", QString());
    }
    return r == Resultado::Encontrado;
}

}  // namespace ValidacionesDB

namespace Funciones {

bool ValidarNIT(const QString&)
{
    return true;
}

}  // namespace Funciones
