/*
 * Holds the pieces the customer windows share: text for dates, addresses and audit values, and
 * builders for data forms and catalog lists. A form is put together from crearAuditoria and
 * botonesGrabarSalir, whose results armarFormulario lays out. A list comes from crearBarra,
 * pilaLista and crearGrilla, and recargarGrilla then fills it. The functions keep no state of
 * their own: a combo's chosen code lives in its Tag, and the first-show mark belongs to the
 * window. Widgets are made under the window or frame passed in.
 */
#include "customers/comun.h"

#include "print/format.h"
#include "shell/conexion.h"
#include "ui/combos.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/teclas.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace customers {

QString FechaHora(const db::Field& f)
{
    // Null is answered before toDateTime, so a record never modified shows an empty text and not
    // some converted date.
    if (f.isNull()) return {};
    return print::format(f.toDateTime(), QStringLiteral("dd-MMM-yyyy HH:MM:SS AMPM"));
}

namespace {

// Leading blanks stay, which trimmed() would also remove. A text of blanks alone ends as "".
QString sinBlancosFinales(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace()) --n;
    return s.left(n);
}

}  // namespace

QString DireccionUnida(const QString& linea1, const QString& linea2)
{
    // Trimming comes before the test, so a second line of blanks alone counts as empty. "5a
    // Avenida  " and "Zona 1 " give "5a Avenida Zona 1"; "5a Avenida  " and "   " give "5a
    // Avenida".
    const QString a = sinBlancosFinales(linea1), b = sinBlancosFinales(linea2);
    return b.isEmpty() ? a : a + QLatin1Char(' ') + b;
}

ui::DatosAuditoria LeerAuditoria(const db::RecordSet& rs)
{
    // The values are matched by position: creator, creation date, modifier, modification date.
    // Keep that order in step with ui::DatosAuditoria.
    return {rs.text(QStringLiteral("IdUsuarioCrea")), FechaHora(rs.field(QStringLiteral("FechaCrea"))),
            rs.text(QStringLiteral("IdUsuarioModifica")), FechaHora(rs.field(QStringLiteral("FechaModifica")))};
}

// Reads the row the record set stands on and doesn't move it; the caller checks eof() first, as
// frmCat_AgenciasData::cargar does.
void Auditoria::mostrar(const db::RecordSet& rs) const
{
    idUsuarioCrea->setText(rs.text(QStringLiteral("IdUsuarioCrea")));
    fechaCrea->setText(FechaHora(rs.field(QStringLiteral("FechaCrea"))));
    idUsuarioModifica->setText(rs.text(QStringLiteral("IdUsuarioModifica")));
    fechaModifica->setText(FechaHora(rs.field(QStringLiteral("FechaModifica"))));
}

void Auditoria::limpiar() const
{
    for (QLabel* l : {idUsuarioCrea, fechaCrea, idUsuarioModifica, fechaModifica}) l->clear();
}

Auditoria crearAuditoria(QWidget* padre)
{
    // The struct only points at the widgets. The frame is their parent and deletes them, so a copy
    // of the struct is good for as long as the frame lives.
    Auditoria a;
    a.marco = ui::control<QGroupBox>(padre, "fraAuditoria");
    a.marco->setTitle(QStringLiteral("Informacion de Auditoria"));
    a.marco->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    a.idUsuarioCrea = ui::control<QLabel>(a.marco, "IdUsuarioCrea");
    a.fechaCrea = ui::control<QLabel>(a.marco, "FechaCrea");
    a.idUsuarioModifica = ui::control<QLabel>(a.marco, "IdUsuarioModifica");
    a.fechaModifica = ui::control<QLabel>(a.marco, "FechaModifica");
    for (QLabel* l : {a.idUsuarioCrea, a.fechaCrea, a.idUsuarioModifica, a.fechaModifica}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(150);
    }
    auto* g = new QGridLayout(a.marco);
    g->addWidget(new QLabel(QStringLiteral("Generado Por:"), a.marco), 0, 0);
    g->addWidget(a.idUsuarioCrea, 0, 1);
    g->addWidget(a.fechaCrea, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Ultima Modificación:"), a.marco), 1, 0);
    g->addWidget(a.idUsuarioModifica, 1, 1);
    g->addWidget(a.fechaModifica, 1, 2);
    g->setColumnStretch(2, 1);
    return a;
}

bool primeraVez(const QShowEvent* event, bool& abierta)
{
    // A spontaneous show, such as a window restored after being minimised, answers false without
    // setting the mark, so it can't use up the first real show.
    if (abierta || event->spontaneous()) return false;
    abierta = true;
    return true;
}

QHBoxLayout* botonesGrabarSalir(QWidget* ventana, const std::function<void()>& grabar)
{
    auto* btActualizar = ui::control<QPushButton>(ventana, "btActualizar", QStringLiteral("Grabar"));
    auto* btRegresar = ui::control<QPushButton>(ventana, "btRegresar", QStringLiteral("Salir"));
    // In a dialog an auto-default button would answer Enter, which armarFormulario gives to moving
    // between fields.
    btActualizar->setAutoDefault(false);
    btRegresar->setAutoDefault(false);
    QObject::connect(btActualizar, &QPushButton::clicked, ventana, grabar);
    QObject::connect(btRegresar, &QPushButton::clicked, ventana, &QWidget::close);
    // The row has no parent yet; it gets an owner when the caller adds it to a layout, as
    // armarFormulario does.
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btActualizar);
    botones->addWidget(btRegresar);
    return botones;
}

void armarFormulario(QWidget* ventana, QLayout* campos, QWidget* auditoria, QLayout* botones, int ancho, int alto)
{
    // This installs the window's layout, so the window must not have one already.
    auto* layout = new QVBoxLayout(ventana);
    layout->addLayout(campos);
    layout->addStretch();
    if (auditoria) layout->addWidget(auditoria);
    layout->addLayout(botones);
    ventana->resize(ancho, alto);
    ui::EnterAvanza(ventana);
}

void TagAlElegir(QComboBox* combo)
{
    // activated comes only from a choice by the user, not from setCurrentIndex. Code that selects
    // a row itself must therefore set the Tag too, as MostrarEnCombo does.
    QObject::connect(combo, &QComboBox::activated, combo, [combo](int) { ui::setTag(combo, Funciones::CodigoCombo(combo)); });
}

void MostrarEnCombo(QComboBox* combo, const QString& codigo, const QString& nombre)
{
    ui::setTag(combo, codigo);
    // An empty code clears both the Tag and the selection, so no earlier choice remains on
    // display.
    if (codigo.isEmpty()) {
        combo->setCurrentIndex(-1);
        return;
    }
    // The added row is selected by a second search, by its code, so it needn't be known where the
    // row was put.
    if (!Funciones::SeleccionarCodigoCombo(combo, codigo)) {
        Funciones::AgregarFilaCombo(combo, nombre, codigo);
        Funciones::SeleccionarCodigoCombo(combo, codigo);
    }
}

QToolBar* crearBarra(QWidget* padre, std::initializer_list<Boton> botones)
{
    auto* barra = ui::control<QToolBar>(padre, "Toolbar1");
    barra->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    barra->setIconSize(QSize(24, 24));
    for (const Boton& b : botones) {
        const QString clave = QLatin1String(b.clave);
        QStyle::StandardPixmap icono = QStyle::SP_FileIcon;
        if (clave == QLatin1String("M")) icono = QStyle::SP_FileDialogDetailedView;
        else if (clave == QLatin1String("E")) icono = QStyle::SP_TrashIcon;
        else if (clave == QLatin1String("S")) icono = QStyle::SP_ArrowBack;
        if (clave == QLatin1String("S")) barra->addSeparator();
        QAction* a = barra->addAction(padre->style()->standardIcon(icono), b.texto);
        a->setObjectName(clave);
        a->setToolTip(b.ayuda);
        // The key's first character becomes the shortcut, "N" giving Alt+N. Qt's key values for
        // letters are those of the capitals, so a key must be a non-empty capital letter, and two
        // buttons of one bar can't share it.
        a->setShortcut(QKeySequence(Qt::ALT | Qt::Key(clave.at(0).unicode())));
        QObject::connect(a, &QAction::triggered, padre, b.accion);
    }
    return barra;
}

QVBoxLayout* pilaLista(QWidget* ventana, QToolBar* barra)
{
    auto* layout = new QVBoxLayout(ventana);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(barra);
    return layout;
}

QTableWidget* crearGrilla(QWidget* padre, const QStringList& titulos)
{
    QTableWidget* g = ui::nuevaGrid(padre, QStringLiteral("vsData"), int(titulos.size()), true);
    g->setHorizontalHeaderLabels(titulos);
    g->setAlternatingRowColors(true);
    // The narrow fixed column of the system's grids: the row header, without numbers.
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->verticalHeader()->setFixedWidth(14);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

void llenarGrilla(QTableWidget* grilla, db::RecordSet& rs, const QStringList& campos)
{
    // Cleared here as well as in recargarGrilla, because this function can also be called directly
    // with an open record set.
    grilla->setRowCount(0);
    ui::llenarGrid(grilla, campos, rs);
    // Without an item of its own a row header shows the row's number; an empty one keeps the
    // narrow column blank.
    for (int i = 0; i < grilla->rowCount(); ++i) grilla->setVerticalHeaderItem(i, new QTableWidgetItem(QString()));
}

bool recargarGrilla(QTableWidget* grilla, const db::Statement& sentencia, const QStringList& campos)
{
    // Emptied before the query, so a failed read can't leave old rows that look current.
    grilla->setRowCount(0);
    db::RecordSet rs;
    if (!Funciones::Consultar(sentencia, rs)) return false;
    llenarGrilla(grilla, rs, campos);
    return true;
}

int filaSeleccionada(const QTableWidget* grilla)
{
    return ui::filaElegida(grilla);
}

QString celda(const QTableWidget* grilla, int fila, int columna)
{
    const QTableWidgetItem* it = grilla->item(fila, columna);
    // A cell never filled, or a row or column outside the grid, has no item and reads as "".
    // Callers that turn it into a number then get 0.
    return it ? it->text() : QString();
}

}  // namespace customers
