#include "customers/frmcat_clientesprecursores.h"

#include "base/globales.h"
#include "customers/frmcat_clientesprecursores_logica.h"
#include "platform/abrir.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "shell/zconsultas2.h"
#include "ui/cajafecha.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/messages.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* botonImagen(QWidget* padre, const char* nombre, QStyle::StandardPixmap imagen, const QString& ayuda)
{
    auto* b = ui::control<QToolButton>(padre, nombre);
    b->setIcon(padre->style()->standardIcon(imagen));
    b->setIconSize(QSize(24, 24));
    b->setToolTip(ayuda);
    b->setAutoRaise(false);
    return b;
}

}  // namespace

frmCat_ClientesPrecursores* frmCat_ClientesPrecursores::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_ClientesPrecursores(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_ClientesPrecursores::frmCat_ClientesPrecursores(const Apertura& a)
{
    setObjectName(QStringLiteral("frmCat_ClientesPrecursores"));
    setWindowTitle(QStringLiteral("Control de Venta de Precursores"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.idCliente);

    tabs_ = ui::control<QTabWidget>(this, "SSTab1");

    auto* cliente = new QWidget(tabs_);
    auto* nombre = ui::control<QLineEdit>(cliente, "Cliente", a.cliente);
    ui::bloquear(nombre);
    rep_ = ui::control<QLineEdit>(cliente, "Rep");
    rep_->setMaxLength(150);
    vence_ = new ui::CajaFecha(cliente, QLatin1Char('/'));
    vence_->setObjectName(QStringLiteral("Vence"));
    vence_->setMaximumWidth(120);
    estado_ = ui::control<QCheckBox>(cliente, "Estado", QStringLiteral("Autorizar Venta de Precursores/Controlados"));
    auditoria_ = new ui::Auditoria(cliente, ui::Auditoria::Estilo::Etiquetas);
    auto* grabar = ui::control<QPushButton>(cliente, "cmdGrabar", QStringLiteral("Grabar"));
    auto* salir = ui::control<QPushButton>(cliente, "cmdSalir", QStringLiteral("Salir"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Cliente:"), nombre);
    form->addRow(QStringLiteral("Representante Legal / Propietario"), rep_);
    form->addRow(QStringLiteral("Fecha de Vencimiento:"), vence_);
    form->addRow(QString(), estado_);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(grabar);
    botones->addWidget(salir);
    auto* lc = new QVBoxLayout(cliente);
    lc->addLayout(form);
    lc->addWidget(auditoria_);
    lc->addStretch(1);
    lc->addLayout(botones);
    tabs_->addTab(cliente, QStringLiteral("Cliente"));

    auto* documentos = new QWidget(tabs_);
    vsDocumentos_ = new ui::Grilla(documentos);
    vsDocumentos_->setObjectName(QStringLiteral("vsDocumentos"));
    vsDocumentos_->setEncabezados({QStringLiteral("ID"), QStringLiteral("Documento"), QStringLiteral("Vencimiento")});
    auto* nuevoDoc = botonImagen(documentos, "NuevoDoc", QStyle::SP_FileDialogNewFolder, QStringLiteral("Agregar Documento"));
    auto* eliminarDoc = botonImagen(documentos, "EliminarDoc", QStyle::SP_TrashIcon, QStringLiteral("Eliminar Documento"));
    auto* bd = new QVBoxLayout;
    bd->addWidget(nuevoDoc);
    bd->addWidget(eliminarDoc);
    bd->addStretch(1);
    auto* ld = new QHBoxLayout(documentos);
    ld->addWidget(vsDocumentos_, 1);
    ld->addLayout(bd);
    tabs_->addTab(documentos, QStringLiteral("Documentos"));

    auto* articulos = new QWidget(tabs_);
    vsArticulos_ = new ui::Grilla(articulos);
    vsArticulos_->setObjectName(QStringLiteral("vsArticulos"));
    vsArticulos_->setEncabezados({QStringLiteral("Codigo"), QStringLiteral("Articulo"), QStringLiteral("Cuota")});
    vsArticulos_->setAlineacion(3, Qt::AlignRight | Qt::AlignVCenter);
    auto* nuevoArt = botonImagen(articulos, "NuevoArt", QStyle::SP_FileDialogNewFolder, QStringLiteral("Agregar Articulo"));
    auto* modiArt = botonImagen(articulos, "ModiArt", QStyle::SP_FileDialogDetailedView, QStringLiteral("Modificar Cuota"));
    auto* eliminaArt = botonImagen(articulos, "EliminaArt", QStyle::SP_TrashIcon, QStringLiteral("Eliminar Articulo"));
    auto* ba = new QVBoxLayout;
    ba->addWidget(nuevoArt);
    ba->addWidget(modiArt);
    ba->addWidget(eliminaArt);
    ba->addStretch(1);
    auto* la = new QHBoxLayout(articulos);
    la->addWidget(vsArticulos_, 1);
    la->addLayout(ba);
    tabs_->addTab(articulos, QStringLiteral("Articulos"));

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(tabs_);
    resize(620, 380);

    connect(grabar, &QPushButton::clicked, this, &frmCat_ClientesPrecursores::Grabar);
    connect(salir, &QPushButton::clicked, this, &QWidget::close);
    connect(nuevoDoc, &QToolButton::clicked, this, &frmCat_ClientesPrecursores::NuevoDoc);
    connect(eliminarDoc, &QToolButton::clicked, this, &frmCat_ClientesPrecursores::EliminarDoc);
    connect(nuevoArt, &QToolButton::clicked, this, &frmCat_ClientesPrecursores::NuevoArt);
    connect(modiArt, &QToolButton::clicked, this, &frmCat_ClientesPrecursores::ModiArt);
    connect(eliminaArt, &QToolButton::clicked, this, &frmCat_ClientesPrecursores::EliminaArt);
    connect(vsDocumentos_, &ui::Grilla::filaElegida, this, &frmCat_ClientesPrecursores::AbrirDocumento);
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1) CargarDocumentos();
        if (i == 2) CargarArticulos();
    });
}

void frmCat_ClientesPrecursores::alReactivar()
{
    // A quota added through the look-up shows at once.
    if (tabs_->currentIndex() == 2) CargarArticulos();
}

void frmCat_ClientesPrecursores::cargarAutorizacion()
{
    vence_->limpiar();
    auditoria_->limpiar();
    if (const auto a = Precursores::LeerAutorizacion(shell::Llamadas::Reales(), tag())) {
        rep_->setText(a->representante);
        vence_->setFecha(a->vence);
        estado_->setChecked(a->estado);
        auditoria_->mostrar(a->auditoria);
    }
    tabs_->setCurrentIndex(0);
}

void frmCat_ClientesPrecursores::Grabar()
{
    const Precursores::Guardado g = Precursores::GuardarAutorizacion(shell::Llamadas::Reales(), tag(), rep_->text(), vence_->valida(),
                                                                     vence_->textoSQL(), estado_->isChecked(), Sesion::gIdUsuario);
    if (g.foco == QLatin1String("Vence")) vence_->setFocus();
    if (g.foco == QLatin1String("Rep")) rep_->setFocus();
    if (g.grabado) close();
}

void frmCat_ClientesPrecursores::CargarDocumentos()
{
    vsDocumentos_->vaciar();
    const auto documentos = Precursores::ListarDocumentos(shell::Llamadas::Reales(), tag());
    if (!documentos) return;
    for (const Precursores::FilaDocumento& d : *documentos) {
        const int f = vsDocumentos_->agregarFila(
            {QString(), d.descripcion, d.vence.isValid() ? d.vence.toString(QStringLiteral("dd/MM/yyyy")) : QString()});
        // The number stays a value of its row.
        vsDocumentos_->setValor(f, 1, d.idDocumento, QString::number(d.idDocumento));
    }
    vsDocumentos_->ajustarColumnas();
}

void frmCat_ClientesPrecursores::CargarArticulos()
{
    vsArticulos_->vaciar();
    const auto articulos = Precursores::ListarArticulos(shell::Llamadas::Reales(), tag());
    if (!articulos) return;
    for (const Precursores::FilaArticulo& a : *articulos) {
        const int f = vsArticulos_->agregarFila({QString(), a.articulo});
        // The code stays a value of its row.
        vsArticulos_->setValor(f, 1, a.idArticulo, a.idArticulo);
        vsArticulos_->setValor(f, 3, a.cuota.texto(), print::format(a.cuota, QStringLiteral("##,##0.00")));
    }
    vsArticulos_->ajustarColumnas();
}

void frmCat_ClientesPrecursores::AbrirDocumento(int fila)
{
    if (fila <= 0) return;
    const qint64 id = vsDocumentos_->valor(fila, 1).toLongLong();
    platform::AbrirArchivo(Precursores::Direccion(Sesion::gXHttp, Precursores::Carpeta(Sesion::gIdAgencia, tag()), id));
}

void frmCat_ClientesPrecursores::NuevoDoc()
{
    auto* d = frmCat_ClientesPrecursoresDocumentos::Abrir(this, {.idCliente = tag()});
    connect(d, &frmCat_ClientesPrecursoresDocumentos::grabado, this, &frmCat_ClientesPrecursores::CargarDocumentos);
}

void frmCat_ClientesPrecursores::EliminarDoc()
{
    if (!vsDocumentos_->hayFilaActual()) return;
    const int fila = vsDocumentos_->filaActual();
    const Precursores::FilaDocumento d{vsDocumentos_->valor(fila, 1).toLongLong(), vsDocumentos_->texto(fila, 2), {}};
    if (Precursores::EliminarDocumento(shell::Llamadas::Reales(), d, Sesion::gIdUsuario)) CargarDocumentos();
}

void frmCat_ClientesPrecursores::NuevoArt()
{
    ui::ProtocoloConsulta p;
    p.tipo = 18;
    p.modoRetorno = QStringLiteral("PREARTCLI");
    p.origen = this;
    p.param1 = tag();
    p.buscarAlAbrir = true;
    zConsultas2::Mostrar(p);
}

void frmCat_ClientesPrecursores::ModiArt()
{
    if (!vsArticulos_->hayFilaActual()) return;
    const QString idArticulo = vsArticulos_->valor(vsArticulos_->filaActual(), 1).toString();
    if (Precursores::CambiarCuota(shell::Llamadas::Reales(), tag(), idArticulo, Sesion::gIdUsuario)) CargarArticulos();
}

void frmCat_ClientesPrecursores::EliminaArt()
{
    if (!vsArticulos_->hayFilaActual()) return;
    const QString idArticulo = vsArticulos_->valor(vsArticulos_->filaActual(), 1).toString();
    if (Precursores::EliminarArticulo(shell::Llamadas::Reales(), tag(), idArticulo, Sesion::gIdUsuario)) CargarArticulos();
}
