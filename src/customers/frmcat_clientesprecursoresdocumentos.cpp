/*
 * Uploads one PDF for the customer whose code is in the window's tag. The user types a
 * description, picks a file and may give an expiry date; Grabar then checks them, draws a number
 * from the database, sends the file to the store under that number and registers it. Each step
 * runs only if the one before it worked, and a failure leaves the window open with its values. On
 * success the window that opened this one reloads its documents and this one closes.
 */
#include "base/globales.h"
#include "catalog/adjuntos.h"
#include "customers/frmcat_clientesprecursores.h"
#include "customers/frmcat_clientesprecursores_logica.h"
#include "platform/clienteftp.h"
#include "shell/conexion.h"
#include "ui/cajafecha.h"
#include "ui/controles.h"
#include "ui/messages.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The transfer client is made with the window and owned by it, so further attempts at Grabar use
// the same one.
frmCat_ClientesPrecursoresDocumentos::frmCat_ClientesPrecursoresDocumentos(const shell::ArgumentosVentana& a)
    : origen_(a.origen), ftp_(std::make_unique<www::ClienteFtp>(Adjuntos::TiemposFtp()))
{
    setObjectName(QStringLiteral("frmCat_ClientesPrecursoresDocumentos"));
    setWindowTitle(QStringLiteral("Documentos Cliente"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    descripcion_ = ui::control<QLineEdit>(this, "Descripcion");
    descripcion_->setMaxLength(50);
    ruta_ = ui::control<QLineEdit>(this, "tDocumento");
    customers::Bloquear(ruta_);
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
        // Cancelling the chooser gives an empty text, and a path picked earlier then stays in
        // place.
        const QString r = QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("Documentos Permitidos (*.pdf *.PDF)"));
        if (!r.isEmpty()) ElegirDocumento(r);
    });
    connect(grabar, &QPushButton::clicked, this, &frmCat_ClientesPrecursoresDocumentos::Grabar);
    connect(salir, &QPushButton::clicked, this, &QWidget::close);
}

// Defined here and not in the header, which only declares www::ClienteFtp: the unique_ptr needs
// the full type to delete it.
frmCat_ClientesPrecursoresDocumentos::~frmCat_ClientesPrecursoresDocumentos() = default;

void frmCat_ClientesPrecursoresDocumentos::ElegirDocumento(const QString& ruta)
{
    ruta_->setText(ruta);
}

void frmCat_ClientesPrecursoresDocumentos::Grabar()
{
    // Every check runs before a number is drawn or a byte is sent.
    const QString no = Precursores::RevisarDocumento({descripcion_->text(), ruta_->text(), vence_->vacia(), vence_->valida()});
    if (!no.isEmpty()) {
        Funciones::MostrarError(no);
        return;
    }
    if (!Adjuntos::RevisarArchivo(ruta_->text(), false)) return;
    // Built by the same helper that AbrirDocumento uses for the viewing address, so the file is
    // found where it was put.
    const QString carpeta = Precursores::Carpeta(Sesion::gIdAgencia, tag());
    if (!Adjuntos::CarpetaValida(carpeta)) {
        Funciones::MostrarError(QStringLiteral("El nombre de la carpeta del documento no es valido: ") + carpeta);
        return;
    }

    db::RecordSet rs;
    // A failed query and an empty result both end here, before the field is read and before
    // anything is sent.
    if (!Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetPrecursores"), 12), rs) || rs.eof()) return;
    const qint64 numero = rs.field(QStringLiteral("IdDocumento")).toInt();
    if (numero <= 0) return;

    Adjuntos::Subida s;
    s.cuenta = Adjuntos::CuentaPrecursores();
    s.carpeta = carpeta;
    s.rutaLocal = ruta_->text();
    s.numero = numero;
    // The remote name comes from the number alone: document 45 becomes "45.pdf" whatever the local
    // file is called.
    s.nombreRemoto = Precursores::NombreRemoto(numero);
    QString nombre;
    // Registration has to follow the transfer; the other way round, a failed transfer would leave
    // a listed document with no file behind it.
    if (!Adjuntos::SubirDocumento(*ftp_, s, nombre, nullptr)) return;

    auto st = db::Statement::opcion(QStringLiteral("xopSetPrecursores"), 9).text(QStringLiteral("Descripcion"), descripcion_->text().trimmed());
    // The date is optional, and with an empty box the parameter is omitted.
    if (!vence_->vacia()) st.text(QStringLiteral("Vence"), vence_->textoSQL());
    st.text(QStringLiteral("IdCliente"), tag()).text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario).integer(QStringLiteral("IdDocumento"), numero);
    if (!Funciones::Grabar(st)) return;
    // The cast gives null when there is no origin or it is another kind of window; the reload is
    // then skipped and this window still closes.
    if (auto* w = qobject_cast<frmCat_ClientesPrecursores*>(origen_.data())) w->CargarDocumentos();
    close();
}
