#include "pos/frmmov_posretailartcon.h"

#include "pos/frmmov_posretail.h"
#include "pos/frmmov_posretailartdata_logica.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "shell/zusosarticulos.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace frmMov_POSRetailArtDataLogica;
using base::Decimal;

frmMov_POSRetailArtCon::frmMov_POSRetailArtCon(const shell::ArgumentosVentana& a)
    : mostrador_(qobject_cast<frmMov_POSRetail*>(a.origen.data()))
{
    setObjectName(QStringLiteral("frmMov_POSRetailArtCon"));
    setWindowTitle(kTituloBusqueda);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* lblBuscar = ui::control<QLabel>(
        this, "lblBuscar", QStringLiteral(" Ingrese un criterio de Busqueda y presione Enter o F5 Para listar solo productos con existencia"));
    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    ui::SeleccionarAlEntrar(Consulta_);

    vsArticulos_ = ui::control<ui::Grilla>(this, "vsArticulos");
    vsArticulos_->setEncabezados({QStringLiteral("SKU"), QStringLiteral("Codigo"), QStringLiteral("Articulo"), QStringLiteral("Presentacion"),
                                  QStringLiteral("Marca"), QStringLiteral("Proveedor"), QStringLiteral("Descripcion Proveedor"),
                                  QStringLiteral("Codigo SAP"), QStringLiteral("Precio")});
    for (int c : {5, 6, 7}) vsArticulos_->setColumnaOculta(c, true);
    vsArticulos_->setAlineacion(9, Qt::AlignRight | Qt::AlignVCenter);

    auto* lblDetalle = new QLabel(QStringLiteral(" Detalle de Existencias"), this);
    vsData_ = ui::control<ui::Grilla>(this, "vsData");
    vsData_->setEncabezados({QStringLiteral("IdBodega"), QStringLiteral("Bodega"), QStringLiteral("IdLote"), QStringLiteral("Lote"),
                             QStringLiteral("F. Produccion"), QStringLiteral("F. Vencimiento"), QStringLiteral("Reservado"),
                             QStringLiteral("Disponible"), QStringLiteral("Dua"), QStringLiteral("Fecha Emision"),
                             QStringLiteral("Fecha Vence")});
    for (int c : {1, 3, 9, 10, 11}) vsData_->setColumnaOculta(c, true);
    vsData_->setAlineacion(7, Qt::AlignRight | Qt::AlignVCenter);
    vsData_->setAlineacion(8, Qt::AlignRight | Qt::AlignVCenter);

    auto* Label5 = ui::control<QLabel>(this, "Label5", QStringLiteral("[F3] Imagenes  -  [F8] Usos de Artículo   -  [F9] Registrar venta perdida"));
    auto* Label6 = ui::control<QLabel>(this, "Label6", QStringLiteral("[F10] Integración de Reservas  -  [F11] Existencias en otras Tiendas"));
    lDisponible_ = ui::control<QLabel>(this, "lDisponible", QStringLiteral("0.00"));
    QFont f = lDisponible_->font();
    f.setBold(true);
    lDisponible_->setFont(f);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(lblBuscar);
    raiz->addWidget(Consulta_);
    raiz->addWidget(vsArticulos_, 3);
    raiz->addWidget(lblDetalle);
    raiz->addWidget(vsData_, 2);
    auto* pie = new QHBoxLayout;
    auto* leyendas = new QVBoxLayout;
    leyendas->addWidget(Label5);
    leyendas->addWidget(Label6);
    pie->addLayout(leyendas, 1);
    pie->addWidget(new QLabel(QStringLiteral("DISPONIBLE: "), this));
    pie->addWidget(lDisponible_);
    raiz->addLayout(pie);
    resize(900, 560);

    vsArticulos_->ajustarColumnas();
    vsData_->ajustarColumnas();
    connect(vsArticulos_, &QTableWidget::currentCellChanged, this, [this](int fila, int, int anterior, int) {
        if (fila != anterior) CargarExistencias();
    });
    for (QWidget* w : {static_cast<QWidget*>(Consulta_), static_cast<QWidget*>(vsArticulos_), static_cast<QWidget*>(vsData_)})
        w->installEventFilter(this);
    Consulta_->setFocus();
}

QString frmMov_POSRetailArtCon::articulo(int col) const
{
    const int f = vsArticulos_->filaActual();
    return f > 0 ? vsArticulos_->texto(f, col) : QString();
}

bool frmMov_POSRetailArtCon::hayArticulo() const
{
    return vsArticulos_->filasDatos() > 0 && vsArticulos_->hayFilaActual();
}

void frmMov_POSRetailArtCon::BuscarArticulos(const QString& opcion)
{
    if (Consulta_->text().isEmpty()) {
        Funciones::MostrarError(kSinCriterio);
        return;
    }
    const QSignalBlocker b(vsArticulos_);
    vsArticulos_->vaciar();
    vsData_->vaciar();
    vsData_->ajustarColumnas();
    lDisponible_->setText(QStringLiteral("0.00"));
    db::RecordSet rs;
    if (Funciones::Consultar(frmMov_POSRetailArtDataLogica::BuscarArticulos(opcion, Consulta_->text()), rs)) {
        for (; !rs.eof(); rs.next()) {
            const int f = vsArticulos_->agregarFila();
            vsArticulos_->setTexto(f, 1, rs.text(QStringLiteral("IdPresentacion")));
            vsArticulos_->setTexto(f, 2, rs.text(QStringLiteral("IdArticulo")));
            vsArticulos_->setTexto(f, 3, rs.text(QStringLiteral("Descripcion")));
            vsArticulos_->setTexto(f, 4, rs.text(QStringLiteral("Presentacion")));
            vsArticulos_->setTexto(f, 8, rs.text(QStringLiteral("ItemCode")));
            const Decimal precio = rs.field(QStringLiteral("Precio_Local")).toDecimal();
            vsArticulos_->setValor(f, 9, precio.texto(), print::format(precio, QStringLiteral("#,###.##")));
        }
    }
    vsArticulos_->ajustarColumnas();
}

void frmMov_POSRetailArtCon::CargarExistencias()
{
    if (!hayArticulo()) return;
    vsData_->vaciar();
    Decimal disponible(0);
    db::RecordSet rs;
    if (Funciones::Consultar(Existencias(articulo(1).toLongLong(), mostrador_ ? mostrador_->serie() : QString()), rs)) {
        for (; !rs.eof(); rs.next()) {
            const int f = vsData_->agregarFila();
            vsData_->setTexto(f, 1, rs.text(QStringLiteral("IdBodega")));
            vsData_->setTexto(f, 2, rs.text(QStringLiteral("Nombre")));
            vsData_->setTexto(f, 3, rs.text(QStringLiteral("IdLote")));
            vsData_->setTexto(f, 4, rs.text(QStringLiteral("Numero_Lote")));
            vsData_->setTexto(f, 5, Fecha(rs.field(QStringLiteral("FECHA_PRODUCCION"))));
            vsData_->setTexto(f, 6, Fecha(rs.field(QStringLiteral("FECHA_VENCIMIENTO"))));
            const Decimal reservado = rs.field(QStringLiteral("Reservado")).toDecimal();
            const Decimal libre = rs.field(QStringLiteral("Disponible")).toDecimal();
            vsData_->setValor(f, 7, reservado.texto(), print::format(reservado, QStringLiteral("#,###.##")));
            vsData_->setValor(f, 8, libre.texto(), print::format(libre, QStringLiteral("#,###.##")));
            disponible += libre;
        }
    }
    // What the listed batches still have for sale, as the other counters' searches show it.
    lDisponible_->setText(print::format(disponible, QStringLiteral("##,##0.00")));
    vsData_->ajustarColumnas();
}

void frmMov_POSRetailArtCon::AbrirLinea()
{
    const int f = vsData_->filaActual();
    if (vsData_->filasDatos() == 0 || f <= 0 || !hayArticulo()) return;
    shell::ArgumentosVentana a;
    a.origen = this;
    a.valores = {{QStringLiteral("IdArticulo"), articulo(2)},
                 {QStringLiteral("Descripcion"), articulo(3)},
                 {QStringLiteral("Presentacion"), articulo(4)},
                 {QStringLiteral("IdPresentacion"), articulo(1)},
                 {QStringLiteral("Lote"), vsData_->texto(f, 4)},
                 {QStringLiteral("IdLote"), vsData_->texto(f, 3)},
                 {QStringLiteral("BODEGA"), vsData_->texto(f, 2)},
                 {QStringLiteral("IdBodega"), vsData_->texto(f, 1)},
                 {QStringLiteral("Disponible"), vsData_->texto(f, 8)},
                 {QStringLiteral("Mostrador"), QVariant::fromValue<QObject*>(mostrador_.data())}};
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmMov_POSRetailArtData"), a)) {
        w->setAttribute(Qt::WA_DeleteOnClose);
        abrirHija(w);
    }
}

void frmMov_POSRetailArtCon::abrir(const QString& ventana, const QVariantMap& valores, const QString& tag, const QString& caption,
                                   bool deshabilitar)
{
    shell::ArgumentosVentana a;
    a.origen = this;
    a.tag = tag;
    a.valores = valores;
    QWidget* w = shell::CrearVentana(ventana, a);
    if (!w) return;
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (!caption.isEmpty()) w->setWindowTitle(caption);
    abrirHija(w, deshabilitar);
    if (!deshabilitar) w->activateWindow();
}

void frmMov_POSRetailArtCon::VerImagenes()
{
    if (!hayArticulo()) return;
    abrir(QStringLiteral("frmCat_ArticulosFotos"),
          {{QStringLiteral("IdArticulo"), articulo(2)}, {QStringLiteral("Articulo"), articulo(3)},
           {QStringLiteral("Presentacion"), articulo(4)}, {QStringLiteral("IdPresentacion"), articulo(1)}},
          articulo(1), QString(), false);
}

void frmMov_POSRetailArtCon::VerUsos()
{
    if (!hayArticulo()) return;
    zUsosArticulos::Mostrar(articulo(3), articulo(4), articulo(1));
}

void frmMov_POSRetailArtCon::RegistrarVentaPerdida()
{
    if (!hayArticulo()) return;
    abrir(QStringLiteral("frmMov_POSRetailCliente"),
          {{QStringLiteral("Parametro"), QStringLiteral("1")},
           {QStringLiteral("Articulo"), articulo(2) + QLatin1Char(' ') + articulo(3) + QLatin1Char(' ') + articulo(4)},
           {QStringLiteral("IdPresentacion"), articulo(1)}},
          articulo(1), QString(), true);
}

void frmMov_POSRetailArtCon::VerReservas()
{
    if (!hayArticulo()) return;
    abrir(QStringLiteral("frmMov_PosRetailReservas"), {}, articulo(1),
          articulo(2) + QStringLiteral(" - ") + articulo(3) + QLatin1Char(' ') + articulo(4), true);
}

void frmMov_POSRetailArtCon::VerExistenciaTiendas()
{
    if (!hayArticulo()) return;
    abrir(QStringLiteral("frmCon_ExistenciaTiendas"), {}, articulo(1), articulo(3), true);
}

void frmMov_POSRetailArtCon::alReactivar()
{
    Consulta_->setFocus();
}

bool frmMov_POSRetailArtCon::eventFilter(QObject* objeto, QEvent* evento)
{
    const bool suelta = evento->type() == QEvent::KeyRelease;
    if (evento->type() != QEvent::KeyPress && !suelta) return ui::Ventana::eventFilter(objeto, evento);
    auto* e = static_cast<QKeyEvent*>(evento);
    const int k = e->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (objeto == Consulta_) {
        if (!suelta && enter) {
            BuscarArticulos(QStringLiteral("08"));
            return true;
        }
        if (!suelta && k == Qt::Key_Escape) {
            close();
            return true;
        }
        if (suelta && k == Qt::Key_F5 && !e->isAutoRepeat()) {
            BuscarArticulos(QStringLiteral("09"));
            return true;
        }
        if (suelta && k == Qt::Key_Down && vsArticulos_->filasDatos() > 0) {
            vsArticulos_->setFocus();
            vsArticulos_->seleccionar(1, 1);
            return true;
        }
        return ui::Ventana::eventFilter(objeto, evento);
    }
    if (suelta && !e->isAutoRepeat()) {
        switch (k) {
        case Qt::Key_F3: VerImagenes(); return true;
        case Qt::Key_F8: VerUsos(); return true;
        case Qt::Key_F9: RegistrarVentaPerdida(); return true;
        case Qt::Key_F10: VerReservas(); return true;
        case Qt::Key_F11: VerExistenciaTiendas(); return true;
        default: break;
        }
    }
    if (suelta) return ui::Ventana::eventFilter(objeto, evento);
    if (objeto == vsArticulos_) {
        if (enter) {
            if (vsData_->filasDatos() > 0) {
                vsData_->setFocus();
                vsData_->seleccionar(1, 1);
            }
            return true;
        }
        if (k == Qt::Key_Escape) {
            Consulta_->setFocus();
            return true;
        }
    } else if (objeto == vsData_) {
        if (enter) {
            AbrirLinea();
            return true;
        }
        if (k == Qt::Key_Escape) {
            vsArticulos_->setFocus();
            return true;
        }
    }
    return ui::Ventana::eventFilter(objeto, evento);
}
