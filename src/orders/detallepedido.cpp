#include "orders/detallepedido.h"

#include "orders/frmmov_autorizaciones_logica.h"
#include "print/format.h"
#include "shell/registro.h"
#include "ui/controles.h"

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

void abrirInfo(QWidget* origen, const QString& idCliente, const QString& nombre)
{
    shell::ArgumentosVentana a{origen};
    a.valores = {{QStringLiteral("IdCliente"), idCliente}, {QStringLiteral("Nombre"), nombre}};
    QWidget* w = shell::CrearVentana(QStringLiteral("frmInfo"), a);
    if (!w) return;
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

void Cabecera::par(int fila, int col, const QString& titulo, QLabel* valor)
{
    datos->addWidget(new QLabel(titulo, valor->parentWidget()), fila, col);
    datos->addWidget(valor, fila, col + 1);
}

void Cabecera::mostrar(const AutorizacionesLogica::CabeceraVista& c)
{
    Cliente->setText(c.idCliente);
    Nombre->setText(c.nombre);
    Moneda->setText(c.moneda);
    Total->setText(print::format(c.total, QStringLiteral("##,##0.00")));
    Pago->setText(c.pago);
    Precio->setText(c.precio);
}

}  // namespace detallepedido
