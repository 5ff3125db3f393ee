#include "customers/frminfo_notas.h"

#include "base/globales.h"
#include "base/texto.h"
#include "customers/frminfo_logica.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/columnas.h"
#include "ui/controles.h"
#include "ui/messages.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace customers::info;

frmInfo_Notas::frmInfo_Notas(const QString& idCliente)
    : PanelInfo("frmInfo_Notas", QStringLiteral("Notas Cliente"), idCliente, 0, true),
      lvData_(this, "lvData",
              {{QStringLiteral("ID"), [](const Nota& n) { return QString::number(n.id); }},
               {QStringLiteral("Fecha"), [](const Nota& n) { return n.fecha; }},
               {QStringLiteral("USUARIO"), [](const Nota& n) { return n.usuario; }},
               {QStringLiteral("NOTA"), [](const Nota& n) { return n.nota; }}})
{
    lvData_.vista()->setAlternatingRowColors(true);
    connect(lvData_.vista(), &QAbstractItemView::clicked, this, &frmInfo_Notas::MostrarNota);
    connect(lvData_.vista()->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& actual) {
        if (actual.isValid()) MostrarNota();
    });
    Nota_ = ui::control<QPlainTextEdit>(this, "Nota");
    Nota_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Nota_->installEventFilter(this);
    cNuevo_ = ui::control<QPushButton>(this, "cNuevo", QStringLiteral("Nuevo"));
    cGrabar_ = ui::control<QPushButton>(this, "cGrabar", QStringLiteral("Grabar"));
    auto* eliminar = ui::control<QPushButton>(this, "Eliminar", QStringLiteral("Eliminar"));
    auto* salida = ui::control<QPushButton>(this, "cSalida", QStringLiteral("Salida"));
    for (QPushButton* b : {cNuevo_, cGrabar_, eliminar, salida}) b->setAutoDefault(false);
    connect(cNuevo_, &QPushButton::clicked, this, &frmInfo_Notas::Nuevo);
    connect(cGrabar_, &QPushButton::clicked, this, &frmInfo_Notas::Grabar);
    connect(eliminar, &QPushButton::clicked, this, &frmInfo_Notas::Eliminar);
    connect(salida, &QPushButton::clicked, this, &QWidget::close);

    auto* botones = new QHBoxLayout;
    botones->addWidget(cNuevo_);
    botones->addWidget(cGrabar_);
    botones->addWidget(eliminar);
    botones->addStretch(1);
    botones->addWidget(salida);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvData_.vista(), 3);
    layout->addWidget(Nota_, 2);
    layout->addLayout(botones);
    resize(720, 480);
    Refrescar();
    cGrabar_->setEnabled(false);
}

void frmInfo_Notas::Refrescar()
{
    Nota_->clear();
    viendo_ = false;
    Nota_->setReadOnly(false);
    lvData_.modelo()->reemplazar({});
    const auto notas = LeerNotas(shell::Llamadas::Reales(), cliente());
    if (!notas) return;
    lvData_.modelo()->reemplazar(*notas);
    Funciones::AjustarColumnas(lvData_.vista());
    if (!lvData_.vacia()) {
        lvData_.vista()->seleccionar(0);
        MostrarNota();
    }
}

void frmInfo_Notas::MostrarNota()
{
    const Nota* n = lvData_.elegida();
    if (!n) return;
    Nota_->setPlainText(n->nota);
    viendo_ = true;
    Nota_->setReadOnly(true);
    cGrabar_->setEnabled(false);
    cNuevo_->setEnabled(true);
}

bool frmInfo_Notas::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == Nota_ && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape) return false;
        if (viendo_) {
            // A stored note is only read; copying and moving around stay.
            switch (k->key()) {
            case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left: case Qt::Key_Right:
            case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End: case Qt::Key_Tab:
                return false;
            default:
                return !k->matches(QKeySequence::Copy) && !k->matches(QKeySequence::SelectAll);
            }
        }
        if (e->type() == QEvent::KeyPress && !k->text().isEmpty() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            int tecla = k->text().front().unicode();
            Funciones::AMayusculas(tecla);
            if (tecla != k->text().front().unicode()) {
                Nota_->insertPlainText(QString(QChar(tecla)));
                return true;
            }
        }
    }
    return PanelInfo::eventFilter(watched, e);
}

void frmInfo_Notas::Nuevo()
{
    cNuevo_->setEnabled(false);
    viendo_ = false;
    Nota_->setReadOnly(false);
    Nota_->clear();
    cGrabar_->setEnabled(true);
    Nota_->setFocus();
}

void frmInfo_Notas::Grabar()
{
    if (!AgregarNota(shell::Llamadas::Reales(), cliente(), Sesion::gIdUsuario, Nota_->toPlainText())) return;
    Refrescar();
    cGrabar_->setEnabled(false);
    cNuevo_->setEnabled(true);
    viendo_ = true;
    Nota_->setReadOnly(true);
}

void frmInfo_Notas::Eliminar()
{
    const Nota* n = lvData_.elegida();
    if (!n) return;
    if (!EliminarNota(shell::Llamadas::Reales(), n->id, Sesion::gIdUsuario)) return;
    Refrescar();
}
