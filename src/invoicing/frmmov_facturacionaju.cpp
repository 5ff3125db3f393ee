#include "invoicing/frmmov_facturacionaju.h"

#include "base/texto.h"
#include "shell/conexion.h"
#include "ui/columnas.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

using namespace frmMov_FacturacionAjuLogica;

frmMov_FacturacionAju::frmMov_FacturacionAju(const shell::ArgumentosVentana& argumentos)
{
    setObjectName(QStringLiteral("frmMov_FacturacionAju"));
    setWindowTitle(kTitulo);
    setAttribute(Qt::WA_DeleteOnClose);
    idTabla_ = argumentos.valores.value(QStringLiteral("IdTabla")).toLongLong();
    construir(argumentos);
}

void frmMov_FacturacionAju::construir(const shell::ArgumentosVentana& a)
{
    resize(760, 460);
    auto valor = [&](const char* nombre) {
        auto* l = ui::control<QLabel>(this, nombre, a.valores.value(QLatin1String(nombre)).toString());
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(90);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    auto* datos = new QGridLayout;
    datos->addWidget(new QLabel(QStringLiteral("CODIGO:"), this), 0, 0);
    datos->addWidget(valor("IdArticulo"), 0, 1);
    datos->addWidget(new QLabel(QStringLiteral("DESCRIPCION:"), this), 0, 2);
    datos->addWidget(valor("Descripcion"), 0, 3, 1, 3);
    datos->addWidget(new QLabel(QStringLiteral("PRESENTACION:"), this), 1, 0);
    datos->addWidget(valor("Presentacion"), 1, 1);
    datos->addWidget(new QLabel(QStringLiteral("CANTIDAD:"), this), 1, 2);
    Cantidad_ = valor("Cantidad");
    Cantidad_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    datos->addWidget(Cantidad_, 1, 3);
    datos->addWidget(new QLabel(QStringLiteral("LOTE:"), this), 2, 0);
    datos->addWidget(valor("Lote"), 2, 1);
    datos->addWidget(new QLabel(QStringLiteral("BODEGA:"), this), 2, 2);
    datos->addWidget(valor("BODEGA"), 2, 3, 1, 3);
    datos->setColumnStretch(3, 1);

    auto* leyenda = ui::control<QLabel>(this, "lblExistencia", kLeyendaLotes);
    QFont fl = leyenda->font();
    fl.setBold(true);
    leyenda->setFont(fl);

    QList<ui::ModeloFilas<Lote>::Columna> columnas;
    const QStringList titulos = Encabezados();
    for (int c = 0; c < titulos.size(); ++c)
        columnas.append({titulos[c], [c](const Lote& l) { return Textos(l)[c]; }});
    lotes_ = new ui::ModeloFilas<Lote>(columnas, this);
    lvLotes_ = ui::control<QTreeView>(this, "lvLotes");
    lvLotes_->setModel(lotes_);
    lvLotes_->setRootIsDecorated(false);
    lvLotes_->setAllColumnsShowFocus(true);
    lvLotes_->setAlternatingRowColors(true);
    lvLotes_->setUniformRowHeights(true);
    lvLotes_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvLotes_->installEventFilter(this);

    NCantidad_ = ui::control<QLineEdit>(this, "NCantidad");
    NCantidad_->setMaximumWidth(140);
    NCantidad_->setAlignment(Qt::AlignRight);
    ui::FiltrarNumero(NCantidad_);
    ui::SeleccionarAlEntrar(NCantidad_);
    NCantidad_->installEventFilter(this);
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(new QLabel(QStringLiteral("NUEVA CANTIDAD:"), this));
    fila->addWidget(NCantidad_);

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(datos);
    raiz->addSpacing(6);
    raiz->addWidget(leyenda);
    raiz->addWidget(lvLotes_, 1);
    raiz->addLayout(fila);
}

void frmMov_FacturacionAju::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (mostrada_) return;
    mostrada_ = true;
    activar();
}

void frmMov_FacturacionAju::alReactivar()
{
    activar();
}

// Every activation asks again whether the line's product stands at more than one price.
void frmMov_FacturacionAju::activar()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(Precios(idTabla_), rs)) return;
    if (rs.rowCount() >= 2) {
        Funciones::Mensaje(kDiferentePrecio, QStringLiteral("ERROR"));
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    CargarLotes();
    lvLotes_->setFocus();
}

void frmMov_FacturacionAju::CargarLotes()
{
    lotes_->reemplazar({});
    db::RecordSet rs;
    if (!Funciones::Consultar(Lotes(idTabla_), rs)) return;
    lotes_->reemplazar(LeerLotes(rs));
    Funciones::AjustarColumnas(lvLotes_);
    if (lotes_->rowCount() > 0) lvLotes_->setCurrentIndex(lotes_->index(0, 0));
}

void frmMov_FacturacionAju::Grabar()
{
    const Lote* l = lotes_->fila(lvLotes_->currentIndex().row());
    if (lotes_->rowCount() == 0) return;
    if (const auto aviso = RevisarCantidad(NCantidad_->text(), Cantidad_->text())) {
        Funciones::Mensaje(*aviso, QStringLiteral("ERROR"));
        return;
    }
    if (!l) l = lotes_->fila(0);
    db::RecordSet rs;
    if (!Funciones::Consultar(Mover(idTabla_, l->idBodega, l->idLote, Funciones::ADecimal(NCantidad_->text())), rs)) return;
    if (const auto aviso = Resultado(db::leerRespuesta(rs))) {
        Funciones::Mensaje(*aviso, QStringLiteral("ERROR"));
        return;
    }
    close();
}

bool frmMov_FacturacionAju::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (objeto == lvLotes_) {
                NCantidad_->setFocus();
                return true;
            }
            if (objeto == NCantidad_) {
                Grabar();
                return true;
            }
        }
    }
    return ui::Ventana::eventFilter(objeto, evento);
}

void frmMov_FacturacionAju::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    ui::Ventana::keyPressEvent(event);
}
