/*
 * Shows a presentation's photos one at a time and adds, withdraws or exports them. Leer fills
 * imagenes_ and sets actual_, the index into it or -1 when there is none; mostrar then paints that
 * photo and sets the buttons, so a change to actual_ has to be followed by mostrar. Additions and
 * withdrawals go to the database first, and the list is then read again instead of being patched
 * in memory. The statements, the size limit, the stepping and the file writing come from
 * frmCat_ArticulosFotosLogica.
 */
#include "catalog/frmcat_articulosfotos.h"

#include "base/globales.h"
#include "catalog/frmcat_articulosfotos_logica.h"
#include "catalog/frmcon_articulospreciosexistencias_logica.h"
#include "shell/conexion.h"
#include "shell/permisos.h"
#include "ui/controles.h"
#include "ui/messages.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using namespace frmCat_ArticulosFotosLogica;

namespace {

// The one replacement shared by all the windows, built on first use. While it is empty,
// pedirArchivo falls back to Qt's own dialog.
frmCat_ArticulosFotos::DialogoAbrir& dialogoAbrir()
{
    static frmCat_ArticulosFotos::DialogoAbrir d;
    return d;
}

frmCat_ArticulosFotos::DialogoGuardar& dialogoGuardar()
{
    static frmCat_ArticulosFotos::DialogoGuardar d;
    return d;
}

std::optional<QString> pedirArchivo(const QString& titulo, const QString& filtro)
{
    if (dialogoAbrir()) return dialogoAbrir()(titulo, filtro);
    const QString f = QFileDialog::getOpenFileName(nullptr, titulo, QString(), filtro);
    // Qt answers a cancelled dialog with an empty string; turning it into nullopt gives callers
    // the same single test whichever dialog ran.
    if (f.isEmpty()) return std::nullopt;
    return f;
}

std::optional<QString> pedirDestino(const QString& titulo, const QString& filtro, const QString& nombre)
{
    if (dialogoGuardar()) return dialogoGuardar()(titulo, filtro, nombre);
    // The proposed name goes in the starting-directory argument: Qt takes a file name there as the
    // preselected file.
    const QString f = QFileDialog::getSaveFileName(nullptr, titulo, nombre, filtro);
    if (f.isEmpty()) return std::nullopt;
    return f;
}

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto, const QString& ayuda, Qt::Key tecla)
{
    auto* b = ui::control<QPushButton>(padre, nombre, texto);
    b->setToolTip(ayuda);
    b->setShortcut(QKeySequence(Qt::ALT | tecla));
    // Otherwise Enter could press one of these buttons when they sit in a dialog.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

void frmCat_ArticulosFotos::FijarDialogos(DialogoAbrir abrir, DialogoGuardar guardar)
{
    // Replaces both at once for windows already open too, as the holders are read at each request;
    // an empty function brings Qt's dialog back.
    dialogoAbrir() = std::move(abrir);
    dialogoGuardar() = std::move(guardar);
}

frmCat_ArticulosFotos::frmCat_ArticulosFotos(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_ArticulosFotos"));
    setWindowTitle(QStringLiteral("Imagenes/Fotografias de la presentacion"));
    setAttribute(Qt::WA_DeleteOnClose);

    cNuevo_ = boton(this, "cNuevo", QStringLiteral("Nuevo"), QStringLiteral("Agregar Registro"), Qt::Key_N);
    cEliminar_ = boton(this, "cEliminar", QStringLiteral("Eliminar"), QStringLiteral("Eliminar Registro"), Qt::Key_E);
    cAnterior_ = boton(this, "cAnterior", QStringLiteral("Anterior"), QStringLiteral("Registro Anterior"), Qt::Key_B);
    cSiguiente_ = boton(this, "cSiguiente", QStringLiteral("Siguiente"), QStringLiteral("Registro Siguiente"), Qt::Key_F);
    auto* cSalir = boton(this, "cSalir", QStringLiteral("Salir"), QStringLiteral("Menu Principal"), Qt::Key_S);

    auto* idArticulo = ui::control<QLabel>(this, "IdArticulo", a.valores.value(QStringLiteral("IdArticulo")).toString());
    auto* articulo = ui::control<QLabel>(this, "Articulo", a.valores.value(QStringLiteral("Articulo")).toString());
    Presentacion_ = ui::control<QLabel>(this, "Presentacion", a.valores.value(QStringLiteral("Presentacion")).toString());
    // The presentation's key: the Tag, or the value the counter's search names.
    const QString clave = a.tag.isEmpty() ? a.valores.value(QStringLiteral("IdPresentacion")).toString() : a.tag;
    // The label's tag is what idPresentacion looks at first, so it must be set before the first
    // Leer.
    ui::setTag(Presentacion_, clave);
    // An empty key must not overwrite the window's own tag, which idPresentacion falls back on.
    if (!clave.isEmpty()) setTag(clave);
    for (QLabel* l : {idArticulo, articulo, Presentacion_}) l->setStyleSheet(QStringLiteral("font-weight: bold"));

    Image1_ = ui::control<QLabel>(this, "Image1");
    Image1_->setAlignment(Qt::AlignCenter);
    Image1_->setMinimumSize(420, 320);
    Image1_->setFrameShape(QFrame::StyledPanel);
    Image1_->setToolTip(QStringLiteral("Doble click para guardar la imagen"));
    // QLabel has no double-click signal, so eventFilter catches the event and calls GuardarImagen.
    Image1_->installEventFilter(this);

    auto* barra = new QHBoxLayout;
    for (QPushButton* b : {cNuevo_, cEliminar_, cAnterior_, cSiguiente_, cSalir}) barra->addWidget(b);
    barra->addStretch();
    auto* datos = new QGridLayout;
    datos->addWidget(new QLabel(QStringLiteral("Codigo:"), this), 0, 0);
    datos->addWidget(idArticulo, 0, 1);
    datos->addWidget(new QLabel(QStringLiteral("Articulo:"), this), 1, 0);
    datos->addWidget(articulo, 1, 1);
    datos->addWidget(new QLabel(QStringLiteral("Presentacion:"), this), 2, 0);
    datos->addWidget(Presentacion_, 2, 1);
    datos->setColumnStretch(1, 1);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(barra);
    raiz->addLayout(datos);
    raiz->addWidget(Image1_, 1);

    connect(cNuevo_, &QPushButton::clicked, this, &frmCat_ArticulosFotos::Nuevo);
    connect(cEliminar_, &QPushButton::clicked, this, &frmCat_ArticulosFotos::Eliminar);
    connect(cAnterior_, &QPushButton::clicked, this, &frmCat_ArticulosFotos::Anterior);
    connect(cSiguiente_, &QPushButton::clicked, this, &frmCat_ArticulosFotos::Siguiente);
    connect(cSalir, &QPushButton::clicked, this, &QWidget::close);
    // Nothing is loaded yet and actual_ is still -1, so this only clears the picture and disables
    // the buttons. It needs Image1_ and the buttons to exist already.
    mostrar();
}

// Reads the photos each time the window is shown, not just the first; Leer keeps the photo on view
// if it is still listed.
void frmCat_ArticulosFotos::showEvent(QShowEvent* evento)
{
    ui::Ventana::showEvent(evento);
    Leer();
}

// Leer and Nuevo both take the key from here, so a photo is added to the same presentation that is
// being read.
qint64 frmCat_ArticulosFotos::idPresentacion() const
{
    return frmCon_ArticulosPreciosExistenciasLogica::IdPresentacion(ui::tag(Presentacion_).isEmpty() ? tag() : ui::tag(Presentacion_));
}

void frmCat_ArticulosFotos::Leer()
{
    db::RecordSet rs;
    // A failed query returns before anything is cleared, leaving the photos and the position as
    // they were. The namespace is spelled out because this method hides the function of the same
    // name.
    if (!Funciones::Consultar(frmCat_ArticulosFotosLogica::Leer(idPresentacion()), rs)) return;
    // Taken before the clear, since idTablaActual indexes imagenes_ with actual_. It is 0 when no
    // photo was shown.
    const qint64 anterior = idTablaActual();
    imagenes_.clear();
    for (; !rs.eof(); rs.next())
        imagenes_.push_back({rs.field(QStringLiteral("IdTabla")).toVariant().toLongLong(), rs.field(QStringLiteral("Picture")).toBytes()});
    // Stay on the image shown when it is still there; the first one otherwise.
    actual_ = imagenes_.empty() ? -1 : 0;
    // The photo is found again by its IdTabla, not its position: with 12 shown at index 1 of 10,
    // 12, 15, a reload that brings 12, 15 moves actual_ to 0.
    for (size_t i = 0; i < imagenes_.size(); ++i)
        if (imagenes_[i].idTabla == anterior) actual_ = int(i);
    mostrar();
}

void frmCat_ArticulosFotos::mostrar()
{
    QPixmap p;
    // Bytes that Qt cannot decode leave the pixmap null, which shows an empty label; actual_ stays
    // valid, so such a photo can still be withdrawn. Scaling keeps the proportions: 1000x500 in a
    // 420x320 label becomes 420x210.
    if (actual_ >= 0) p.loadFromData(imagenes_[size_t(actual_)].datos);
    if (p.isNull())
        Image1_->clear();
    else
        Image1_->setPixmap(p.scaled(Image1_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // With no image left there is nothing to move to.
    cAnterior_->setEnabled(actual_ >= 0);
    cSiguiente_->setEnabled(actual_ >= 0);
    cEliminar_->setEnabled(actual_ >= 0);
}

void frmCat_ArticulosFotos::Nuevo()
{
    if (!Funciones::TienePermiso(QStringLiteral("X07"), Sesion::gIdUsuario)) return;
    const auto archivo = pedirArchivo(QStringLiteral("Select Picture"), QStringLiteral("Picture Files (*.jpg *.gif)"));
    if (!archivo) return;
    // The size is checked before the content is read into memory. A file that does not exist has
    // size 0 and passes; the open below then reports it.
    if (!TamanoPermitido(QFileInfo(*archivo).size())) {
        Funciones::MostrarError(kMuyGrande);
        return;
    }
    QFile f(*archivo);
    if (!f.open(QIODevice::ReadOnly)) {
        Funciones::MostrarError(f.errorString());
        return;
    }
    const QByteArray datos = f.readAll();
    db::RecordSet rs;
    if (!Funciones::Grabar(Agregar(idPresentacion(), datos), rs)) return;
    // The insert answers with the new row's IdTabla, needed because Leer by itself would stay on
    // the photo shown before.
    const qint64 nuevo = rs.field(QStringLiteral("IdTabla")).toVariant().toLongLong();
    Leer();
    for (size_t i = 0; i < imagenes_.size(); ++i)
        if (imagenes_[i].idTabla == nuevo) actual_ = int(i);
    mostrar();
}

void frmCat_ArticulosFotos::Eliminar()
{
    if (!Funciones::TienePermiso(QStringLiteral("X07"), Sesion::gIdUsuario)) return;
    if (actual_ < 0) return;
    // Kept because Leer no longer finds the withdrawn photo and goes back to the first.
    const int posicion = actual_;
    if (!Funciones::Grabar(Retirar(idTablaActual()))) return;
    Leer();
    // The same position now holds the following photo, or the last one if the end was withdrawn:
    // from index 2 of three, min(2, 1) gives 1. With none left, the -1 set by Leer stands.
    if (!imagenes_.empty()) actual_ = std::min(posicion, cuantas() - 1);
    mostrar();
}

// The button stays enabled on the first photo, where Mover simply answers the same position.
void frmCat_ArticulosFotos::Anterior()
{
    if (actual_ < 0) return;
    actual_ = Mover(actual_, -1, cuantas());
    mostrar();
}

void frmCat_ArticulosFotos::Siguiente()
{
    if (actual_ < 0) return;
    actual_ = Mover(actual_, 1, cuantas());
    mostrar();
}

void frmCat_ArticulosFotos::GuardarImagen()
{
    // The double click reaches the label even when it shows no photo.
    if (actual_ < 0) return;
    const Imagen& im = imagenes_[size_t(actual_)];
    if (im.datos.isEmpty()) {
        Funciones::MostrarError(QStringLiteral("No hay imagen para guardar."));
        return;
    }
    const auto destino = pedirDestino(QStringLiteral("Guardar imagen"), QStringLiteral("JPEG (*.jpg);;Todos los archivos (*.*)"),
                                      NombreArchivo(im.idTabla));
    if (!destino) return;
    // Writes the stored bytes, not the scaled pixmap on the screen.
    const Guardado g = GuardarEnPiezas(im.datos, *destino);
    if (!g.error.isEmpty()) {
        Funciones::Mensaje(QStringLiteral("Error guardando imagen: ") + g.error, QStringLiteral("Error"), ui::Icon::Warning);
        return;
    }
    Funciones::Mensaje(QStringLiteral("Imagen guardada en:\n") + *destino, QStringLiteral("Info"), ui::Icon::Information);
}

bool frmCat_ArticulosFotos::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Image1_ && evento->type() == QEvent::MouseButtonDblClick) {
        GuardarImagen();
        // The double click ends here; returning true keeps the label from handling it as well.
        return true;
    }
    return ui::Ventana::eventFilter(objeto, evento);
}
