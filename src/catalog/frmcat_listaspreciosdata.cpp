/*
 * Builds the form for a price list's header, fills it from the database when an existing list is
 * opened, and sends it back on Grabar. The constructor keeps the arguments and creates the
 * controls; the read waits for the first show, when the controls and their handlers are in place.
 * The checks and the statements come from frmCat_ListasPreciosDataLogica, and the code here moves
 * values between them and the controls. After a successful save the catalogue that opened the form
 * is refreshed and the form closes.
 */
#include "catalog/frmcat_listaspreciosdata.h"

#include "base/globales.h"
#include "catalog/frmcat_listaspreciocon.h"
#include "catalog/frmcat_listaspreciosdata_logica.h"
#include "shell/combosdb.h"
#include "shell/conexion.h"
#include "ui/combos.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace frmCat_ListasPreciosDataLogica;

frmCat_ListasPreciosData::frmCat_ListasPreciosData(const shell::ArgumentosVentana& a)
    : catalogo_(a.origen), nuevo_(a.nuevo), id_(a.valores.value(QStringLiteral("IdListaPrecios")).toLongLong())
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosData"));
    setWindowTitle(QStringLiteral("Listados de Precios"));
    // Closing also frees the form, so no pointer to it may be used once the event loop has run
    // after close().
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
}

void frmCat_ListasPreciosData::construir()
{
    IdListaPrecios_ = ui::control<QLineEdit>(this, "IdListaPrecios");
    IdListaPrecios_->setReadOnly(true);
    IdListaPrecios_->setMaximumWidth(90);
    Descripcion_ = ui::control<QLineEdit>(this, "Descripcion");
    Descripcion_->setMaxLength(100);
    IdMoneda_ = ui::control<QComboBox>(this, "IdMoneda");
    chkActiva_ = ui::control<QCheckBox>(this, "chkActiva");
    chkTodos_ = ui::control<QCheckBox>(this, "chkTodos");
    chkOnLine_ = ui::control<QCheckBox>(this, "chkOnLine");
    chkIVA_ = ui::control<QCheckBox>(this, "chkIVA");
    auto* lOpcional = ui::control<QLabel>(this, "lOpcional", QStringLiteral("Servicios en Linea:"));
    for (QLineEdit* c : {IdListaPrecios_, Descripcion_}) ui::SeleccionarAlEntrar(c);

    // The optional row: "Sumar IVA" in installation 23, the online-services mark elsewhere.
    const bool instalacion23 = Sesion::gIdInstalacion == 23;
    if (instalacion23) lOpcional->setText(QStringLiteral("Sumar IVA:"));
    // Both boxes exist in either case, and cargar and Grabar handle both. The hidden one carries
    // its stored value through an edit unchanged.
    chkIVA_->setVisible(instalacion23);
    chkOnLine_->setVisible(!instalacion23);

    auto* grid = new QGridLayout;
    int r = 0;
    // `r` is captured by reference and moves on with each call, so the optional row added by hand
    // below continues the same count.
    auto fila = [&](const QString& texto, QWidget* w) {
        grid->addWidget(new QLabel(texto, this), r, 0);
        grid->addWidget(w, r++, 1);
    };
    fila(QStringLiteral("Codigo:"), IdListaPrecios_);
    fila(QStringLiteral("Descripcion:"), Descripcion_);
    fila(QStringLiteral("Moneda:"), IdMoneda_);
    fila(QStringLiteral("Activa:"), chkActiva_);
    fila(QStringLiteral("Todos los Clientes:"), chkTodos_);
    auto* opcional = new QHBoxLayout;
    opcional->setContentsMargins(0, 0, 0, 0);
    opcional->addWidget(chkOnLine_);
    opcional->addWidget(chkIVA_);
    opcional->addStretch();
    grid->addWidget(lOpcional, r, 0);
    grid->addLayout(opcional, r++, 1);
    grid->setColumnStretch(1, 1);

    auto* auditoria = new QGroupBox(QStringLiteral("Informacion de Auditoria"), this);
    lGenerado_ = ui::control<QLabel>(this, "lGenerado");
    lModificado_ = ui::control<QLabel>(this, "lModificado");
    auto* ga = new QGridLayout(auditoria);
    ga->addWidget(new QLabel(QStringLiteral("Generado Por:"), auditoria), 0, 0);
    ga->addWidget(lGenerado_, 0, 1);
    ga->addWidget(new QLabel(QString::fromUtf8("Ultima Modificación:"), auditoria), 1, 0);
    ga->addWidget(lModificado_, 1, 1);
    ga->setColumnStretch(1, 1);

    auto* cGrabar = ui::control<QPushButton>(this, "cGrabar", QStringLiteral("Grabar"));
    auto* cSalir = ui::control<QPushButton>(this, "cSalir", QStringLiteral("Salir"));
    // In a dialog an auto-default button would answer Enter, which here is meant to move between
    // the fields.
    for (QPushButton* b : {cGrabar, cSalir}) b->setAutoDefault(false);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cGrabar);
    botones->addWidget(cSalir);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(auditoria);
    layout->addLayout(botones);
    resize(460, 330);

    // The combo is filled before its signal is connected, so filling it leaves the tag empty.
    // Grabar allows for that by falling back on the combo's own code.
    Funciones::LlenarCombo(IdMoneda_, QStringLiteral("DESCRIPCION"), QStringLiteral("IDMONEDA"),
                           db::Statement::procedure(QStringLiteral("xopGetMonedas"), QStringLiteral("OPCION"), QStringLiteral("A")));
    connect(IdMoneda_, &QComboBox::currentIndexChanged, this, [this] { ui::setTag(IdMoneda_, Funciones::CodigoCombo(IdMoneda_)); });
    // `clicked` answers the user and not setChecked, so loading a list does not run this; cargar
    // applies its own locking.
    connect(chkOnLine_, &QCheckBox::clicked, this, [this](bool marcado) {
        if (marcado) chkTodos_->setChecked(false);
        chkTodos_->setEnabled(!marcado);
    });
    if (nuevo_) {
        // This text is for display only: Grabar takes the number from id_ and never reads it back
        // from the field.
        IdListaPrecios_->setText(QStringLiteral("Auto."));
        chkActiva_->setChecked(true);
    }
    ui::EnterAvanza(this);
    connect(cGrabar, &QPushButton::clicked, this, &frmCat_ListasPreciosData::Grabar);
    connect(cSalir, &QPushButton::clicked, this, &QWidget::close);
}

void frmCat_ListasPreciosData::showEvent(QShowEvent* e)
{
    ui::Ventana::showEvent(e);
    // A window can be shown more than once. Without the flag a later show would read the list
    // again and overwrite what the user had typed.
    if (!cargado_) {
        cargado_ = true;
        if (!nuevo_) cargar();
        Descripcion_->setFocus();
    }
}

void frmCat_ListasPreciosData::cargar()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(Leer(id_), rs) || rs.eof()) return;
    IdListaPrecios_->setText(QString::number(id_));
    Descripcion_->setText(rs.text(QStringLiteral("Descripcion")));
    // The letters are compared exactly, so any text other than A or S leaves its box unticked. The
    // two numeric marks below count only when they are 1.
    chkActiva_->setChecked(rs.text(QStringLiteral("Estado")) == u"A");
    chkTodos_->setChecked(rs.text(QStringLiteral("Todos")) == u"S");
    chkOnLine_->setChecked(rs.field(QStringLiteral("Online")).toInt() == 1);
    chkIVA_->setChecked(rs.field(QStringLiteral("IVA")).toInt() == 1);
    Funciones::SeleccionarCodigoCombo(IdMoneda_, rs.text(QStringLiteral("IdMoneda")));
    // Selecting the currency can fire the handler that rewrites the tag, so the stored code is put
    // there afterwards. It then stands even if the combo holds no such entry.
    ui::setTag(IdMoneda_, rs.text(QStringLiteral("IdMoneda")));
    lGenerado_->setText(Auditoria(rs.text(QStringLiteral("IdUsuarioCrea")), rs.field(QStringLiteral("FechaCrea")).toDateTime()));
    lModificado_->setText(Auditoria(rs.text(QStringLiteral("IdUsuarioModifica")), rs.field(QStringLiteral("FechaModifica")).toDateTime()));
    // Whether a list serves the online channel is fixed once it exists; such a list is never for all.
    chkOnLine_->setEnabled(false);
    // This locks the box but keeps its tick as stored, whereas ticking chkOnLine_ by hand also
    // clears it.
    if (chkOnLine_->isChecked()) chkTodos_->setEnabled(false);
}

void frmCat_ListasPreciosData::Grabar()
{
    Encabezado e;
    e.descripcion = Descripcion_->text();
    // The tag holds the code last chosen or loaded and takes precedence. It is empty when the
    // currency of a new list was never changed, and then the combo's current entry counts.
    e.moneda = ui::tag(IdMoneda_).isEmpty() ? Funciones::CodigoCombo(IdMoneda_) : ui::tag(IdMoneda_);
    e.activa = chkActiva_->isChecked();
    e.todos = chkTodos_->isChecked();
    e.online = chkOnLine_->isChecked();
    e.iva = chkIVA_->isChecked();
    if (const auto aviso = Revisar(e)) {
        Funciones::MostrarError(*aviso);
        return;
    }
    // A refusal is shown and the form keeps what was typed.
    if (!Funciones::Grabar(frmCat_ListasPreciosDataLogica::Grabar(nuevo_, id_, e, Sesion::gIdUsuario))) return;
    // The cast gives null when the origin is gone or is a window of another class. The save stands
    // in that case and only the refresh is skipped.
    if (auto* catalogo = qobject_cast<frmCat_ListasPreciosCon*>(catalogo_.data())) catalogo->GetDataLPE();
    close();
}
