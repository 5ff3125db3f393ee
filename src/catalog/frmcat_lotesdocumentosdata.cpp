#include "catalog/adjuntos.h"
#include "catalog/frmcat_lotesdocumentos.h"

#include "base/globales.h"
#include "shell/llamadas.h"
#include "ui/cajafecha.h"
#include "ui/combos.h"
#include "ui/controles.h"
#include "ui/messages.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace LotesDocumentos;

namespace {

void llenarCombo(QComboBox* combo, const std::vector<Opcion>& opciones)
{
    Funciones::PrepararCombo(combo);
    for (const Opcion& o : opciones) Funciones::AgregarFilaCombo(combo, o.texto, o.codigo);
    combo->setCurrentIndex(-1);
}

}  // namespace

frmCat_LotesDocumentosData* frmCat_LotesDocumentosData::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_LotesDocumentosData(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_LotesDocumentosData::frmCat_LotesDocumentosData(const Apertura& a)
    : apertura_(a), ftp_(std::make_unique<www::ClienteFtp>(Adjuntos::TiemposFtp()))
{
    setObjectName(QStringLiteral("frmCat_LotesDocumentosData"));
    setWindowTitle(QStringLiteral("Detalle del Documento"));
    setAttribute(Qt::WA_DeleteOnClose);
    if (!a.nuevo) setTag(QString::number(a.idDocumento));
    tipo_ = ui::control<QComboBox>(this, "IdTipoDocumento");
    tipoArticulo_ = ui::control<QComboBox>(this, "IdTipoArticulo");
    proveedor_ = ui::control<QComboBox>(this, "IdProveedor");
    descripcion_ = ui::control<QLineEdit>(this, "Descripcion");
    descripcion_->setMaxLength(200);
    origenArchivo_ = ui::control<QLineEdit>(this, "tOrigen");
    origenArchivo_->setReadOnly(true);
    auto* examinar = ui::control<QPushButton>(this, "cmdExaminar", QStringLiteral("Examinar"));
    vence_ = new ui::CajaFecha(this);
    vence_->setObjectName(QStringLiteral("Vence"));
    notas_ = ui::control<QPlainTextEdit>(this, "Notas");
    carga_ = ui::control<QProgressBar>(this, "pbCarga");
    carga_->setRange(0, 100);
    carga_->setValue(0);
    generado_ = ui::control<QLabel>(this, "lGenerado");
    modificado_ = ui::control<QLabel>(this, "lModificado");
    auto* grabar = ui::control<QPushButton>(this, "cmdGrabar", QStringLiteral("Grabar"));
    auto* salir = ui::control<QPushButton>(this, "cmdSalir", QStringLiteral("Salir"));
    examinar->setEnabled(a.nuevo);   // a stored document keeps its file

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Tipo de Documento:"), tipo_);
    form->addRow(QStringLiteral("Tipo Articulo:"), tipoArticulo_);
    form->addRow(QStringLiteral("Proveedor:"), proveedor_);
    form->addRow(QStringLiteral("Descripcion:"), descripcion_);
    auto* ruta = new QHBoxLayout;
    ruta->addWidget(origenArchivo_, 1);
    ruta->addWidget(examinar);
    form->addRow(QStringLiteral("Ruta:"), ruta);
    form->addRow(QStringLiteral("Vence:"), vence_);
    form->addRow(QStringLiteral("Notas"), notas_);
    form->addRow(QStringLiteral("Carga de Datos"), carga_);
    auto* auditoria = new QGroupBox(QStringLiteral("Informacion de Auditoria"), this);
    auto* fa = new QFormLayout(auditoria);
    fa->addRow(QStringLiteral("Generado Por:"), generado_);
    fa->addRow(QStringLiteral("Ultima Modificación:"), modificado_);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(grabar);
    botones->addWidget(salir);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addWidget(auditoria);
    lay->addLayout(botones);
    resize(560, 460);

    connect(examinar, &QPushButton::clicked, this, &frmCat_LotesDocumentosData::examinar);
    connect(grabar, &QPushButton::clicked, this, &frmCat_LotesDocumentosData::Grabar);
    connect(salir, &QPushButton::clicked, this, &QWidget::close);
}

void frmCat_LotesDocumentosData::alAbrir()
{
    const Listas l = LeerListas(shell::Llamadas::Reales(), apertura_.propietario, apertura_.clave);
    llenarCombo(tipo_, l.tipos);
    llenarCombo(tipoArticulo_, l.tiposArticulo);
    llenarCombo(proveedor_, l.proveedores);
    if (!apertura_.nuevo) cargar();
}

void frmCat_LotesDocumentosData::cargar()
{
    const auto d = LeerDetalle(shell::Llamadas::Reales(), apertura_.idDocumento);
    if (!d) return;
    Funciones::SeleccionarCodigoCombo(tipo_, d->idTipoDocumento);
    Funciones::SeleccionarCodigoCombo(tipoArticulo_, d->idTipoArticulo);
    Funciones::SeleccionarCodigoCombo(proveedor_, d->idProveedor);
    descripcion_->setText(d->descripcion);
    generado_->setText(d->generado);
    modificado_->setText(d->modificado);
    if (d->vence.isValid())
        vence_->setFecha(d->vence);
    else
        vence_->limpiar();
    notas_->setPlainText(d->notas);
}

void frmCat_LotesDocumentosData::examinar()
{
    const QString ruta = QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("Documentos Permitidos (*.pdf)"));
    if (!ruta.isEmpty()) origenArchivo_->setText(ruta);
}

void frmCat_LotesDocumentosData::Grabar()
{
    Entradas e;
    e.idTipoDocumento = Funciones::CodigoCombo(tipo_);
    e.idTipoArticulo = Funciones::CodigoCombo(tipoArticulo_);
    e.idProveedor = Funciones::CodigoCombo(proveedor_);
    e.descripcion = descripcion_->text();
    e.rutaLocal = origenArchivo_->text();
    e.notas = notas_->toPlainText();
    e.venceVacia = vence_->vacia();
    if (!e.venceVacia && vence_->valida()) e.vence = vence_->fecha();
    const Entorno entorno{apertura_.propietario, apertura_.clave, apertura_.nuevo, apertura_.idDocumento, Sesion::gIdUsuario,
                          Adjuntos::UsaCentral()};
    Servicios servicios;
    servicios.revisarArchivo = [](const QString& ruta) { return Adjuntos::RevisarArchivo(ruta); };
    servicios.subir = [this](Adjuntos::Subida& s, QString& nombre) { return Adjuntos::SubirDocumento(*ftp_, s, nombre, carga_); };
    servicios.central = [] { return Adjuntos::AbrirCentral(); };
    const Guardado g = LotesDocumentos::Grabar(shell::Llamadas::Reales(), e, entorno, servicios, soloCentral_);
    if (g.foco == QLatin1String("Vence")) vence_->setFocus();
    if (!g.grabado) return;
    emit grabado(QString::number(apertura_.idDocumento));
    close();
}
