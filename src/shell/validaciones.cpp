#include "shell/validaciones.h"

#include "shell/conexion.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ValidacionesDB {

namespace {

QString textoDe(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return t->toPlainText();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    return QString();
}

void ponerTexto(QWidget* w, const QString& v)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(v);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(v);
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(v);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(v);
    else if (auto* t = qobject_cast<QTextEdit*>(w)) t->setPlainText(v);
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(v);
}

enum class Resultado { Encontrado, NoEncontrado, Falla };

// Runs the look-up and, when a row came back, hands it over; the caller clears on NoEncontrado.
template <typename AlEncontrar>
Resultado buscar(const QString& procedimiento, const QString& opcion, const QString& parametro, const QWidget* codigo,
                 AlEncontrar alEncontrar)
{
    if (!codigo)
        return Resultado::Falla;
    const auto sql = db::Statement::procedure(procedimiento, QStringLiteral("OPCION"), opcion).text(parametro, textoDe(codigo));
    db::RecordSet rs;
    if (!Funciones::Consultar(sql, rs))
        return Resultado::Falla;
    if (rs.eof())
        return Resultado::NoEncontrado;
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
    const Resultado r = buscar(procedimiento, opcion, parametro, codigo, [&](const db::RecordSet& rs) {
        ponerTexto(nombre, rs.text(columna));
    });
    if (r == Resultado::NoEncontrado) {
        ponerTexto(nombre, QString());
        if (vaciarCodigo)
            ponerTexto(codigo, QString());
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
                                   const QString cliente = rs.text(QStringLiteral("CLIENTE"));
                                   const QString nombreVendedor = rs.text(QStringLiteral("VENDEDOR"));
                                   const QString idVendedor = rs.text(QStringLiteral("IDVENDEDOR"));
                                   ponerTexto(nombre, cliente);
                                   ponerTexto(vendedor, nombreVendedor);
                                   if (vendedor)
                                       vendedor->setProperty("Tag", idVendedor);
                               });
    if (r == Resultado::NoEncontrado) {
        ponerTexto(codigo, QString());
        ponerTexto(nombre, QString());
        ponerTexto(vendedor, QString());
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
