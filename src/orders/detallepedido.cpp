/*
 * Supplies the parts from which an order's detail view is built: bold value labels, bottom-row
 * buttons, the header grid and the key of the order to show. Building a Cabecera creates its
 * labels as children of the view and places each beside its caption; leer fills them later from
 * the server's header row. The grid starts without a parent, so the view has to put it in a layout
 * of its own.
 */
#include "orders/detallepedido.h"

#include "base/globales.h"
#include "db/respuesta.h"
#include "orders/frmmov_autorizaciones.h"
#include "orders/frmmov_autorizaciones_logica.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "shell/permisos.h"
#include "shell/registro.h"
#include "shell/sesion.h"
#include "ui/controles.h"
#include "ui/messages.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace detallepedido {

QLabel* etiqueta(QWidget* padre, const char* nombre)
{
    auto* l = ui::control<QLabel>(padre, nombre);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QPushButton* boton(QWidget* vista, const char* nombre, const QString& texto, QStyle::StandardPixmap icono)
{
    auto* b = ui::control<QPushButton>(vista, nombre, texto);
    b->setIcon(vista->style()->standardIcon(icono));
    b->setAutoDefault(false);
    return b;
}

// An approvals queue overrides the passed key: its selected entry goes into s and n, or the result
// is false and both stay untouched when nothing is selected. For another widget, or a null one,
// the passed key is copied and counts as valid only if serie is not empty.
bool claveDeCola(const QWidget* cola, const QString& serie, int numero, QString& s, int& n)
{
    if (const auto* c = qobject_cast<const ColaAutorizaciones*>(cola)) {
        const auto k = c->Seleccionado();
        if (!k) return false;
        s = k->serie;
        n = k->numero;
        return true;
    }
    s = serie;
    n = numero;
    return !serie.isEmpty();
}

bool conPermiso(const QString& opcion) { return Funciones::TienePermiso(opcion, Sesion::gIdUsuario); }

void abrirInfo(QWidget* origen, const QString& idCliente, const QString& nombre)
{
    shell::ArgumentosVentana a{origen};
    a.valores = {{QStringLiteral("IdCliente"), idCliente}, {QStringLiteral("Nombre"), nombre}};
    QWidget* w = shell::CrearVentana(QStringLiteral("frmInfo"), a);
    if (!w) return;
    // No pointer to the window is kept here, so it has to free itself when closed.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    w->raise();
    w->activateWindow();
}

Cabecera::Cabecera(QWidget* vista)
    : datos(new QGridLayout),
      Cliente(etiqueta(vista, "Cliente")),
      Nombre(etiqueta(vista, "Nombre")),
      Pago(etiqueta(vista, "Pago")),
      Precio(etiqueta(vista, "Precio")),
      Moneda(etiqueta(vista, "Moneda")),
      Total(etiqueta(vista, "Total"))
{
    par(0, 0, QStringLiteral("CLIENTE:"), Cliente);
    par(1, 0, QStringLiteral("NOMBRE:"), Nombre);
    par(2, 0, QStringLiteral("FORMA DE PAGO:"), Pago);
    par(3, 0, QStringLiteral("TIPO DE PRECIO:"), Precio);
    par(0, 2, QStringLiteral("MONEDA:"), Moneda);
    par(1, 2, QStringLiteral("TOTAL:"), Total);
}

// A pair takes two grid columns, so pairs start at even columns: col 2 puts the caption in column
// 2 and the value in column 3. The caption gets the value's parent, which then owns it.
void Cabecera::par(int fila, int col, const QString& titulo, QLabel* valor)
{
    datos->addWidget(new QLabel(titulo, valor->parentWidget()), fila, col);
    datos->addWidget(valor, fila, col + 1);
}

bool Cabecera::leer(QWidget* vista, const QString& selector, const QString& serie, int numero, db::RecordSet& rs)
{
    if (!Funciones::Consultar(AutorizacionesLogica::Encabezado(selector, serie, numero), rs)) return false;
    const db::Respuesta r = db::leerRespuesta(rs);
    // Code 0 means the order was refused. The check comes before the labels are touched, so they
    // keep their old text while the view closes.
    if (r.codigo == 0) {
        Funciones::Mensaje(r.descripcion, QStringLiteral("ERROR"));
        vista->close();
        return false;
    }
    Cliente->setText(rs.text(QStringLiteral("IdCliente")));
    Nombre->setText(rs.text(QStringLiteral("Nombre")));
    Moneda->setText(rs.text(QStringLiteral("Moneda")));
    Total->setText(print::format(rs.field(QStringLiteral("Total")).toDecimal(), QStringLiteral("##,##0.00")));
    Pago->setText(rs.text(QStringLiteral("Pago")));
    Precio->setText(rs.text(QStringLiteral("Precio")));
    return true;
}

}  // namespace detallepedido
