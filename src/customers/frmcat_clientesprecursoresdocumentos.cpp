#include "base/globales.h"
#include "catalog/adjuntos.h"
#include "customers/frmcat_clientesprecursores.h"
#include "customers/frmcat_clientesprecursores_logica.h"
#include "platform/clienteftp.h"
#include "shell/llamadas.h"
#include "ui/cajafecha.h"
#include "ui/controles.h"
#include "ui/messages.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmCat_ClientesPrecursoresDocumentos* frmCat_ClientesPrecursoresDocumentos::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_ClientesPrecursoresDocumentos(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_ClientesPrecursoresDocumentos::frmCat_ClientesPrecursoresDocumentos(const Apertura& a)
    : ftp_(std::make_unique<www::ClienteFtp>(Adjuntos::TiemposFtp()))
{
    setObjectName(QStringLiteral("frmCat_ClientesPrecursoresDocumentos"));
    setWindowTitle(QStringLiteral("Documentos Cliente"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.idCliente);
    descripcion_ = ui::control<QLineEdit>(this, "Descripcion");
    descripcion_->setMaxLength(50);
    ruta_ = ui::control<QLineEdit>(this, "tDocumento");
    ui::bloquear(ruta_);
    auto* elegir = ui::control<QPushButton>(this, "cDocumento", QStringLiteral("Seleccionar Documento"));
    vence_ = new ui::CajaFecha(this, QLatin1Char('/'));
    vence_->setObjectName(QStringLiteral("Vence"));
    vence_->setMaximumWidth(120);
    auto* grabar = ui::control<QPushButton>(this, "cmdGrabar", QStringLiteral("Grabar"));
    auto* salir = ui::control<QPushButton>(this, "cmdSalir", QStringLiteral("Salir"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Descripcion:"), descripcion_);
    auto* fila = new QHBoxLayout;
    fila->addWidget(ruta_, 1);
    fila->addWidget(elegir);
    form->addRow(QStringLiteral("Documento:"), fila);
    form->addRow(QStringLiteral("Vence:"), vence_);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(grabar);
    botones->addWidget(salir);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addStretch(1);
    lay->addLayout(botones);
    resize(520, 170);

    connect(elegir, &QPushButton::clicked, this, [this] {
        const QString r = QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("Documentos Permitidos (*.pdf *.PDF)"));
        if (!r.isEmpty()) ElegirDocumento(r);
    });
    connect(grabar, &QPushButton::clicked, this, &frmCat_ClientesPrecursoresDocumentos::Grabar);
    connect(salir, &QPushButton::clicked, this, &QWidget::close);
}

frmCat_ClientesPrecursoresDocumentos::~frmCat_ClientesPrecursoresDocumentos() = default;

void frmCat_ClientesPrecursoresDocumentos::ElegirDocumento(const QString& ruta)
{
    ruta_->setText(ruta);
}

void frmCat_ClientesPrecursoresDocumentos::Grabar()
{
    Precursores::Subida s;
    s.documento = {descripcion_->text(), ruta_->text(), vence_->vacia(), vence_->valida()};
    s.venceSQL = vence_->vacia() ? QString() : vence_->textoSQL();
    s.agencia = Sesion::gIdAgencia;
    s.idCliente = tag();
    s.usuario = Sesion::gIdUsuario;
    const auto numero = Precursores::SubirDocumento(shell::Llamadas::Reales(), *ftp_, s);
    if (!numero) return;
    emit grabado(QString::number(*numero));
    close();
}
