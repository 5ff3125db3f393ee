#include "catalog/frmcat_articulosfotos.h"

#include "catalog/frmcat_articulosfotos_logica.h"
#include "catalog/frmcon_articulospreciosexistencias_logica.h"
#include "shell/llamadas.h"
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
    if (f.isEmpty()) return std::nullopt;
    return f;
}

std::optional<QString> pedirDestino(const QString& titulo, const QString& filtro, const QString& nombre)
{
    if (dialogoGuardar()) return dialogoGuardar()(titulo, filtro, nombre);
    const QString f = QFileDialog::getSaveFileName(nullptr, titulo, nombre, filtro);
    if (f.isEmpty()) return std::nullopt;
    return f;
}

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto, const QString& ayuda, Qt::Key tecla)
{
    auto* b = ui::control<QPushButton>(padre, nombre, texto);
    b->setToolTip(ayuda);
    b->setShortcut(QKeySequence(Qt::ALT | tecla));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

void frmCat_ArticulosFotos::FijarDialogos(DialogoAbrir abrir, DialogoGuardar guardar)
{
    dialogoAbrir() = std::move(abrir);
    dialogoGuardar() = std::move(guardar);
}

frmCat_ArticulosFotos* frmCat_ArticulosFotos::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_ArticulosFotos(apertura);
    // The query that opens it stays in use beside it.
    ui::abrirHija(origen, w, false);
    return w;
}

frmCat_ArticulosFotos::frmCat_ArticulosFotos(const Apertura& a) : clave_(a.idPresentacion)
{
    setObjectName(QStringLiteral("frmCat_ArticulosFotos"));
    setWindowTitle(QStringLiteral("Imagenes/Fotografias de la presentacion"));
    setAttribute(Qt::WA_DeleteOnClose);

    cNuevo_ = boton(this, "cNuevo", QStringLiteral("Nuevo"), QStringLiteral("Agregar Registro"), Qt::Key_N);
    cEliminar_ = boton(this, "cEliminar", QStringLiteral("Eliminar"), QStringLiteral("Eliminar Registro"), Qt::Key_E);
    cAnterior_ = boton(this, "cAnterior", QStringLiteral("Anterior"), QStringLiteral("Registro Anterior"), Qt::Key_B);
    cSiguiente_ = boton(this, "cSiguiente", QStringLiteral("Siguiente"), QStringLiteral("Registro Siguiente"), Qt::Key_F);
    auto* cSalir = boton(this, "cSalir", QStringLiteral("Salir"), QStringLiteral("Menu Principal"), Qt::Key_S);

    auto* idArticulo = ui::control<QLabel>(this, "IdArticulo", a.idArticulo);
    auto* articulo = ui::control<QLabel>(this, "Articulo", a.articulo);
    Presentacion_ = ui::control<QLabel>(this, "Presentacion", a.presentacion);
    if (!clave_.isEmpty()) setTag(clave_);
    for (QLabel* l : {idArticulo, articulo, Presentacion_}) l->setStyleSheet(QStringLiteral("font-weight: bold"));

    Image1_ = ui::control<QLabel>(this, "Image1");
    Image1_->setAlignment(Qt::AlignCenter);
    Image1_->setMinimumSize(420, 320);
    Image1_->setFrameShape(QFrame::StyledPanel);
    Image1_->setToolTip(QStringLiteral("Doble click para guardar la imagen"));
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
    mostrar();
}

qint64 frmCat_ArticulosFotos::idPresentacion() const
{
    return frmCon_ArticulosPreciosExistenciasLogica::IdPresentacion(clave_);
}

void frmCat_ArticulosFotos::Leer()
{
    const auto leidas = Imagenes(shell::Llamadas::Reales(), idPresentacion());
    if (!leidas) return;
    const qint64 anterior = idTablaActual();
    imagenes_ = *leidas;
    // Stay on the image shown when it is still there; the first one otherwise.
    actual_ = imagenes_.empty() ? -1 : 0;
    for (size_t i = 0; i < imagenes_.size(); ++i)
        if (imagenes_[i].idTabla == anterior) actual_ = int(i);
    mostrar();
}

void frmCat_ArticulosFotos::mostrar()
{
    QPixmap p;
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
    const auto nuevo = AgregarImagen(shell::Llamadas::Reales(), idPresentacion(), [] {
        return pedirArchivo(QStringLiteral("Select Picture"), QStringLiteral("Picture Files (*.jpg *.gif)"));
    });
    if (!nuevo) return;
    Leer();
    for (size_t i = 0; i < imagenes_.size(); ++i)
        if (imagenes_[i].idTabla == *nuevo) actual_ = int(i);
    mostrar();
}

void frmCat_ArticulosFotos::Eliminar()
{
    const int posicion = actual_;
    if (!RetirarImagen(shell::Llamadas::Reales(), actual_ >= 0 ? std::optional<qint64>(idTablaActual()) : std::nullopt)) return;
    Leer();
    if (!imagenes_.empty()) actual_ = std::min(posicion, cuantas() - 1);
    mostrar();
}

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
    if (actual_ < 0) return;
    const Imagen& im = imagenes_[size_t(actual_)];
    if (im.datos.isEmpty()) {
        Funciones::MostrarError(QStringLiteral("No hay imagen para guardar."));
        return;
    }
    const auto destino = pedirDestino(QStringLiteral("Guardar imagen"), QStringLiteral("JPEG (*.jpg);;Todos los archivos (*.*)"),
                                      NombreArchivo(im.idTabla));
    if (!destino) return;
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
        return true;
    }
    return ui::Ventana::eventFilter(objeto, evento);
}
