/*
 * Runs the main menu window, from picking a group to opening an option's window and ending the
 * program. A group click or a search replaces the rows of opciones_, and grupoActual_ records
 * where they came from for the favourites pop-up. Mouse and Enter events on the option list reach
 * ClickOpcion through eventFilter; a left click goes on to AbrirOpcion, which checks the
 * permission, finds the registry entry and has abrirVentana show the window. The menu hides until
 * that window is destroyed, unless the entry keeps it visible. Closing the menu sets cerrando_
 * first, so that no closing window brings it back.
 */
#include "shell/frmmenu.h"

#include "base/ini.h"
#include "base/globales.h"
#include "db/respuesta.h"
#include "shell/conexion.h"
#include "shell/permisos.h"
#include "shell/registro.h"
#include "shell/version.h"
#include "shell/zcommon.h"
#include "ui/controles.h"
#include "ui/messages.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace shell {

using frmMenuLogica::kFavoritos;

namespace {

// The pointer clears itself when the menu is destroyed, so MenuPrincipal returns nullptr
// afterwards instead of a dangling address.
QPointer<frmMenu> gMenu;

// 1,000 and 300 twips at the screen's 96 dots per inch.
constexpr int kPopupDerecha = 1000 * 96 / 1440;
// Integer division drops the fraction: the offset to the right is 66 pixels (66.67 cut) and this
// one is 20.
constexpr int kPopupAbajo = 300 * 96 / 1440;

// Day 5 of month 3 gives 05-Mar- and the year. The month names are fixed here, so the system
// language does not change them. The date must be valid, because the month indexes the array.
QString fechaCorta(const QDate& d)
{
    static const char* meses[] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
    return QStringLiteral("%1-%2-%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(meses[d.month() - 1]))
        .arg(d.year());
}

bool esDesarrolladorEnMayusculas()
{
    const QString login = Sesion::gIdUsuario.toUpper();
    // Both sides are upper-cased, so ana matches ANA. Empty entries are skipped; otherwise an
    // empty login would match one.
    for (const QString& d : Sesion::gDesarrolladores)
        if (!d.isEmpty() && d.toUpper() == login) return true;
    return false;
}

}  // namespace

frmMenu* MenuPrincipal() { return gMenu; }

frmMenu::frmMenu(QWidget* parent) : ui::Ventana(parent)
{
    setObjectName(QStringLiteral("frmMenu"));
    // The widgets must exist first, since CargarGrupos fills lvMenu_.
    construir();
    CargarGrupos();
    // The first menu built stays the session's menu while it lives; a later one does not replace
    // it.
    if (!gMenu) gMenu = this;
}

frmMenu::~frmMenu() = default;

void frmMenu::construir()
{
    setWindowTitle(QStringLiteral("Moravel Ventas - Menu Principal"));
    resize(860, 580);

    pLogo_ = ui::control<QLabel>(this, "pLogo");
    pLogo_->setFixedSize(180, 64);
    pLogo_->setAlignment(Qt::AlignCenter);
    // A QLabel has no click signals, so double-click and Shift+click are picked up in eventFilter.
    pLogo_->installEventFilter(this);

    lNomCorp_ = ui::control<QLabel>(this, "lNomCorp");
    QFont f = lNomCorp_->font();
    f.setPointSize(f.pointSize() + 5);
    f.setBold(true);
    lNomCorp_->setFont(f);
    auto* subtitulo = ui::control<QLabel>(this, "lSistema", QStringLiteral("Sistema de Ventas y Facturacion"));
    subtitulo->setStyleSheet(QStringLiteral("color: palette(mid);"));

    Command1_ = ui::control<QPushButton>(this, "Command1", QStringLiteral("Prueba"));
    // Hidden until refrescarEncabezado finds that the session belongs to a developer.
    Command1_->setVisible(false);
    connect(Command1_, &QPushButton::clicked, this, &frmMenu::Command1_Click);

    auto* titulos = new QVBoxLayout;
    titulos->addStretch();
    titulos->addWidget(lNomCorp_);
    titulos->addWidget(subtitulo);
    titulos->addStretch();
    auto* encabezado = new QHBoxLayout;
    encabezado->addWidget(pLogo_);
    encabezado->addSpacing(8);
    encabezado->addLayout(titulos, 1);
    encabezado->addWidget(Command1_, 0, Qt::AlignTop);

    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    Consulta_->setPlaceholderText(QStringLiteral("Ingrese su consulta y presione Enter"));
    Consulta_->setClearButtonEnabled(true);
    Consulta_->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::LeadingPosition);
    Consulta_->installEventFilter(this);
    connect(Consulta_, &QLineEdit::returnPressed, this, &frmMenu::Buscar);

    lvMenu_ = ui::control<QTreeWidget>(this, "lvMenu");
    lvMenu_->setColumnCount(2);
    lvMenu_->setHeaderLabels({QStringLiteral("Id"), QStringLiteral("Menu")});
    lvMenu_->setRootIsDecorated(false);
    lvMenu_->setAllColumnsShowFocus(true);
    lvMenu_->header()->setStretchLastSection(true);
    lvMenu_->setColumnWidth(0, 48);
    lvMenu_->setIconSize(QSize(20, 20));
    connect(lvMenu_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (item) CargarOpciones(item->text(0));
    });
    // The keyboard moves through the groups as the mouse does; a mouse press waits for its click.
    connect(lvMenu_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // Pressing the mouse changes the current row before the click arrives, so without the
        // button test one click would load the group twice. The focus test ignores changes made
        // while the list lacks the keyboard.
        if (item && QApplication::mouseButtons() == Qt::NoButton && lvMenu_->hasFocus()) CargarOpciones(item->text(0));
    });

    using frmMenuLogica::Opcion;
    const QIcon iconoOpcion = style()->standardIcon(QStyle::SP_FileIcon), iconoClave = style()->standardIcon(QStyle::SP_DialogResetButton);
    // Each column pairs a title with a function that reads the row, plus an optional one for its
    // icon. The row ZZZ gets a different icon from the other options.
    opciones_ = new ui::ModeloFilas<Opcion>(
        {{QStringLiteral("IdTabla"), [](const Opcion& o) { return o.idTabla; }},
         {QStringLiteral("Opcion"), [](const Opcion& o) { return o.idMenu; },
          [=](const Opcion& o) { return QVariant(o.idMenu == QLatin1String("ZZZ") ? iconoClave : iconoOpcion); }},
         {QStringLiteral("Descripcion"), [](const Opcion& o) { return o.nombre; }}},
        this);
    lvOpciones_ = ui::control<QTreeView>(this, "lvOpciones");
    lvOpciones_->setModel(opciones_);
    // IdTabla is hidden from the user; the favourites methods read it from the row itself.
    lvOpciones_->setColumnHidden(0, true);
    lvOpciones_->setRootIsDecorated(false);
    lvOpciones_->setAllColumnsShowFocus(true);
    lvOpciones_->setAlternatingRowColors(true);
    lvOpciones_->setColumnWidth(1, 70);
    lvOpciones_->header()->setStretchLastSection(true);
    lvOpciones_->setIconSize(QSize(18, 18));
    // The filter is needed on both objects: mouse events arrive at the viewport, key presses at
    // the view.
    lvOpciones_->viewport()->installEventFilter(this);
    lvOpciones_->installEventFilter(this);

    auto* divisor = ui::control<QSplitter>(this, "divisor");
    divisor->setOrientation(Qt::Horizontal);
    divisor->addWidget(lvMenu_);
    divisor->addWidget(lvOpciones_);
    divisor->setStretchFactor(0, 0);
    divisor->setStretchFactor(1, 1);
    divisor->setSizes({250, 610});
    divisor->setChildrenCollapsible(false);

    SBMain_ = ui::control<QStatusBar>(this, "SBMain");
    SBMain_->setSizeGripEnabled(true);
    const int anchos[5] = {3, 3, 1, 1, 1};
    // Panels are named and addressed from 1 but stored from 0. The first two take three shares of
    // the spare width each, the others one.
    for (int i = 0; i < 5; ++i) {
        paneles_[i] = new QLabel(SBMain_);
        paneles_[i]->setObjectName(QStringLiteral("SBMain_%1").arg(i + 1));
        paneles_[i]->setFrameShape(QFrame::StyledPanel);
        paneles_[i]->setFrameShadow(QFrame::Sunken);
        paneles_[i]->setContentsMargins(4, 0, 4, 0);
        paneles_[i]->setMinimumWidth(i < 2 ? 160 : 90);
        if (i >= 2) paneles_[i]->setAlignment(Qt::AlignCenter);
        SBMain_->addPermanentWidget(paneles_[i], anchos[i]);
    }

    mnuOpciones_ = new QMenu(QStringLiteral("Opciones"), this);
    mnuOpciones_->setObjectName(QStringLiteral("mnuOpciones"));
    mnuAgregar_ = mnuOpciones_->addAction(QStringLiteral("Agregar a Favoritos"), this, &frmMenu::AgregarAFavoritos);
    mnuAgregar_->setObjectName(QStringLiteral("mnuAgregar"));
    mnuEliminar_ = mnuOpciones_->addAction(QStringLiteral("Eliminar de Favoritos"), this, &frmMenu::EliminarDeFavoritos);
    mnuEliminar_->setObjectName(QStringLiteral("mnuEliminar"));

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 8, 8, 0);
    raiz->addLayout(encabezado);
    raiz->addWidget(Consulta_);
    raiz->addWidget(divisor, 1);
    raiz->addWidget(SBMain_);

    reloj_ = new QTimer(this);
    reloj_->setInterval(1000);
    connect(reloj_, &QTimer::timeout, this, &frmMenu::actualizarReloj);
    reloj_->start();
    // Called once by hand so that date and time show before the first tick. The panels must
    // already exist here.
    actualizarReloj();
    refrescarEncabezado();
}

void frmMenu::setPanel(int panel, const QString& texto)
{
    // A number outside 1 to 5 is ignored; panel 4 is stored in paneles_[3].
    if (panel >= 1 && panel <= 5) paneles_[panel - 1]->setText(texto);
}

QString frmMenu::panel(int panel) const
{
    return (panel >= 1 && panel <= 5) ? paneles_[panel - 1]->text() : QString();
}

void frmMenu::actualizarReloj()
{
    const QDateTime ahora = QDateTime::currentDateTime();
    setPanel(4, fechaCorta(ahora.date()));
    setPanel(5, ahora.time().toString(QStringLiteral("hh:mm AP")));
}

void frmMenu::refrescarEncabezado()
{
    const QPixmap logo = zCommon::Logo();
    // The logo keeps its proportions inside the fixed 180 by 64 label: an image of 360 by 256 is
    // scaled by a quarter to 90 by 64.
    pLogo_->setPixmap(logo.scaled(pLogo_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    lNomCorp_->setText(Sesion::gNomCorp);
    // Tested again at each refresh, so the button follows the user now in the session.
    Command1_->setVisible(Sesion::EsDesarrollador());
}

void frmMenu::CargarGrupos()
{
    lvMenu_->clear();
    db::RecordSet rs;
    if (Funciones::Consultar(frmMenuLogica::Grupos(), rs)) {
        for (; !rs.eof(); rs.next()) {
            auto* item = new QTreeWidgetItem(lvMenu_, {rs.text(QStringLiteral("IdMenu")), rs.text(QStringLiteral("Nombre"))});
            item->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
        }
    }
    // Added outside the query's condition, so the favourites are offered even when the groups
    // cannot be read.
    auto* fav = new QTreeWidgetItem(lvMenu_, {kFavoritos, QStringLiteral("Favoritos")});
    fav->setIcon(0, style()->standardIcon(QStyle::SP_DirLinkIcon));
    lvMenu_->resizeColumnToContents(0);
}

void frmMenu::CargarOpciones(const QString& grupo)
{
    if (lvMenu_->topLevelItemCount() == 0) return;
    grupoActual_ = grupo;
    // The old rows go before the query runs, so they never stand under the newly chosen group if
    // it fails.
    opciones_->reemplazar({});
    db::RecordSet rs;
    Funciones::Consultar(frmMenuLogica::Opciones(grupo, Sesion::gIdUsuario), rs);
    opciones_->reemplazar(frmMenuLogica::Filas(rs, grupo));
}

void frmMenu::Buscar()
{
    // Results of every group: the pop-up treats them as a group other than the favourites.
    grupoActual_.clear();
    // Emptied first, so a failed search leaves no rows instead of those of the last group.
    opciones_->reemplazar({});
    db::RecordSet rs;
    if (!Funciones::Consultar(frmMenuLogica::Buscar(Consulta_->text(), Sesion::gIdModulo), rs)) return;
    opciones_->reemplazar(frmMenuLogica::Filas(rs, grupoActual_));
}

void frmMenu::ClickOpcion(Qt::MouseButton boton, const QPoint& posicionGlobal)
{
    const QModelIndex actual = lvOpciones_->currentIndex();
    // Without a current row the index is invalid and its row is -1; the null result then ends the
    // click.
    const frmMenuLogica::Opcion* opcion = opciones_->fila(actual.row());
    if (!opcion) return;
    if (boton == Qt::LeftButton) {
        AbrirOpcion(opcion->idMenu, opcion->nombre);
    } else if (boton == Qt::RightButton) {
        // Only the pop-up: a right click asks no permission and opens nothing.
        const auto f = frmMenuLogica::Favoritos(grupoActual_);
        mnuAgregar_->setEnabled(f.agregar);
        mnuEliminar_->setEnabled(f.eliminar);
        const QPoint base = lvOpciones_->mapToGlobal(QPoint(0, 0));
        // A null position, as when Enter is pressed, is replaced by the centre of the current row.
        // With the list's left edge at 300 and the pointer at height 400, the menu opens at 366,
        // 420.
        const QPoint puntero = posicionGlobal.isNull() ? lvOpciones_->viewport()->mapToGlobal(lvOpciones_->visualRect(actual).center())
                                                       : posicionGlobal;
        mnuOpciones_->popup(QPoint(base.x() + kPopupDerecha, puntero.y() + kPopupAbajo));
    }
}

void frmMenu::AbrirOpcion(const QString& codigo, const QString& nombre)
{
    // The permission is asked before Abre is consulted, because Abre decides from the code and the
    // answer together.
    const bool permitido = Funciones::TienePermiso(codigo, Sesion::gIdUsuario, false, QString());
    if (!frmMenuLogica::Abre(codigo, permitido)) return;
    const EntradaRegistro* entrada = ElegirVentana(codigo);
    // A code without a registry entry opens nothing, even when it is permitted.
    if (!entrada) return;
    abrirVentana(CrearVentana(*entrada, ArgumentosVentana{this}, nombre), entrada->mantieneMenu);
}

void frmMenu::abrirVentana(QWidget* w, bool mantieneMenu)
{
    if (!w) return;
    // ventana_ is a guarded pointer and becomes null by itself when the window is destroyed.
    ventana_ = w;
    if (!mantieneMenu) {
        // Connected before the protocol's own handler, so the menu is shown before it is activated.
        connect(w, &QObject::destroyed, this, [this] {
            // While the menu is closing, the windows it closes are destroyed too, and showing the
            // menu again would undo the exit.
            if (cerrando_) return;
            show();
        });
        hide();
    }
    abrirHija(w, false);
}

void frmMenu::AgregarAFavoritos()
{
    const frmMenuLogica::Opcion* opcion = opciones_->fila(lvOpciones_->currentIndex().row());
    if (!opcion) return;
    db::RecordSet rs;
    if (!Funciones::Consultar(frmMenuLogica::AgregarFavorito(Sesion::gIdUsuario, opcion->idTabla), rs)) return;
    // The query can succeed and still carry a refusal in its answer text. An empty text means
    // success, which passes without a message.
    const QString error = db::leerRespuesta(rs).texto;
    if (!error.isEmpty()) Funciones::MostrarError(error);
}

void frmMenu::EliminarDeFavoritos()
{
    const int fila = lvOpciones_->currentIndex().row();
    const frmMenuLogica::Opcion* opcion = opciones_->fila(fila);
    if (!opcion) return;
    db::RecordSet rs;
    if (!Funciones::Consultar(frmMenuLogica::EliminarFavorito(Sesion::gIdUsuario, opcion->idTabla), rs)) return;
    // Only the row of the model is removed, without reading the group again; a failed query
    // returns earlier and keeps it.
    opciones_->quitar(fila);
}

void frmMenu::Command1_Click()
{
    // Checked here as well as through the button's visibility, because the method is public and
    // can be called directly.
    if (!Sesion::EsDesarrollador()) return;
    if (!Funciones::Preguntar(QStringLiteral("Desea invalidar el documento TMKCF-28?"), QStringLiteral("Invalidar Documento")))
        return;
    const auto& invalidar = Servicios().invalidarDTE;
    // The service is an optional function; when none is installed, the user gets a notice and the
    // call is skipped.
    if (!invalidar) {
        Funciones::MostrarInfo(QStringLiteral("La invalidacion de documentos electronicos no esta disponible en esta version"));
        return;
    }
    Funciones::MostrarError(invalidar(QStringLiteral("TMKCF"), 28, QString()) ? QStringLiteral("True") : QStringLiteral("False"));
}

void frmMenu::pLogo_DblClick()
{
    if (!esDesarrolladorEnMayusculas()) return;
    const auto serie = Funciones::PedirTexto(QStringLiteral("Serie"), QStringLiteral("Serie"));
    // Cancelling either prompt gives no value and ends the action before the listing is requested.
    if (!serie) return;
    const auto numero = Funciones::PedirTexto(QStringLiteral("Numero"), QStringLiteral("Numero"));
    if (!numero) return;
    const auto& vista = Servicios().vistaPickList;
    if (!vista) {
        Funciones::MostrarInfo(QStringLiteral("El listado de despacho no esta disponible en esta version"));
        return;
    }
    // The number is read as a double and cut to an integer: 28.7 becomes 28, and text that is not
    // a number becomes 0.
    vista(*serie, int(numero->trimmed().toDouble()));
}

void frmMenu::pLogo_ShiftUp()
{
    if (!esDesarrolladorEnMayusculas()) return;
    const EntradaRegistro* e = EntradaVentana(QStringLiteral("frmAdm_RegeneraCae"));
    if (!e) return;
    // Beside the menu, which stays as it is.
    QWidget* w = CrearVentana(*e, ArgumentosVentana{this});
    // This window does not go through abrirVentana, so it must delete itself on closing, and
    // ventana_ does not track it.
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    w->show();
}

void frmMenu::alReactivar() { refrescarEncabezado(); }

void frmMenu::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    refrescarEncabezado();
}

void frmMenu::closeEvent(QCloseEvent* event)
{
    ui::Ventana::closeEvent(event);
    // The base class may refuse the close; the program then goes on with its clock and windows
    // untouched.
    if (!event->isAccepted()) return;
    // Closing the menu ends the program, whatever else is open.
    cerrando_ = true;
    reloj_->stop();
    // cerrando_ is already set here, so the handlers from abrirVentana do not show the menu again
    // as these windows close.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && w->isWindow()) w->close();
    // Emitted before the program is ended, so directly connected receivers still run.
    emit programaTerminado();
    TerminarPrograma();
}

bool frmMenu::eventFilter(QObject* o, QEvent* e)
{
    if (o == lvOpciones_->viewport()) {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            botonPresionado_ = m->button();
            posicionPresionada_ = m->position().toPoint();
            const QModelIndex i = lvOpciones_->indexAt(posicionPresionada_);
            // Makes the row current for the right button too, since ClickOpcion works on the
            // current row.
            if (i.isValid()) lvOpciones_->setCurrentIndex(i);
        } else if (e->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(e);
            const Qt::MouseButton boton = botonPresionado_;
            botonPresionado_ = Qt::NoButton;
            // A release counts as a click only if the same button was pressed before and the
            // pointer is over a row; ending the drag on empty space does nothing.
            if (boton == m->button() && lvOpciones_->indexAt(m->position().toPoint()).isValid()) {
                // After the view has handled the release, so the row is current.
                const QPoint global = m->globalPosition().toPoint();
                // Button and position are captured by value because the event no longer exists
                // when this runs. If the menu is destroyed first, the call is dropped.
                QTimer::singleShot(0, this, [this, boton, global] { ClickOpcion(boton, global); });
            }
        }
    } else if (o == lvOpciones_ && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ClickOpcion(Qt::LeftButton);
            // Swallowed, so the view does not react to the same Enter as well.
            return true;
        }
    } else if (o == Consulta_ && e->type() == QEvent::FocusIn) {
        // Delayed until the box has handled the event, because a mouse press that brings the focus
        // would otherwise clear the selection.
        QTimer::singleShot(0, Consulta_, [this] { Consulta_->selectAll(); });
    } else if (o == pLogo_) {
        if (e->type() == QEvent::MouseButtonDblClick) {
            pLogo_DblClick();
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(e);
            // This release is not swallowed: it goes on to the base filter below.
            if (m->button() == Qt::LeftButton && (m->modifiers() & Qt::ShiftModifier)) pLogo_ShiftUp();
        }
    }
    return ui::Ventana::eventFilter(o, e);
}

}  // namespace shell
