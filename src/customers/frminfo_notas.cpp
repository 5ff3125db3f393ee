/*
 * Shows a customer's stored notes in a list with a text box below, and lets the user write a new
 * note or delete one. The box is either reading a stored note or writing a new one; viendo_ holds
 * which, and the key filter, the read-only flag and the buttons go with it. Nuevo starts writing,
 * and choosing a row returns to reading. Storing and deleting both end in Refrescar, which reads
 * the list again.
 */
#include "customers/frminfo_notas.h"

#include "base/globales.h"
#include "base/texto.h"
#include "customers/frminfo_logica.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "shell/permisos.h"
#include "ui/columnas.h"
#include "ui/controles.h"
#include "ui/messages.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace customers::info;

frmInfo_Notas::frmInfo_Notas(const QString& idCliente)
    : PanelInfo("frmInfo_Notas", QStringLiteral("Notas Cliente"), idCliente, 0, true)
{
    lvData_ = crearLista(this, {QStringLiteral("ID"), QStringLiteral("Fecha"), QStringLiteral("USUARIO"), QStringLiteral("NOTA")});
    // Both signals are needed. Nuevo leaves the current row as it is, so clicking that row again
    // raises only itemClicked, while moving with the arrow keys raises only currentItemChanged.
    connect(lvData_, &QTreeWidget::itemClicked, this, &frmInfo_Notas::MostrarNota);
    connect(lvData_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* actual) {
        if (actual) MostrarNota();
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
    layout->addWidget(lvData_, 3);
    layout->addWidget(Nota_, 2);
    layout->addLayout(botones);
    resize(720, 480);
    Refrescar();
    // With no notes MostrarNota has not run and Grabar is still enabled at this point; it has to
    // wait for Nuevo.
    cGrabar_->setEnabled(false);
}

void frmInfo_Notas::Refrescar()
{
    Nota_->clear();
    viendo_ = false;
    Nota_->setReadOnly(false);
    // Clearing and refilling would otherwise raise currentItemChanged halfway; MostrarNota is
    // called by hand below instead.
    const QSignalBlocker bloqueo(lvData_);
    lvData_->clear();
    db::RecordSet rs;
    if (!Funciones::Consultar(SentenciaNotas(cliente()), rs)) return;
    QList<QTreeWidgetItem*> filas;
    // The column order matters: Eliminar takes the id from column 0 and MostrarNota the text from
    // column 3.
    for (; !rs.eof(); rs.next())
        filas << new QTreeWidgetItem(QStringList{rs.text(QStringLiteral("ID")),
                                                 print::format(rs.field(QStringLiteral("FECHA")).toDateTime(), QStringLiteral("dd-MM-yyyy hh:nn")),
                                                 rs.text(QStringLiteral("USUARIO")), rs.text(QStringLiteral("NOTA"))});
    lvData_->addTopLevelItems(filas);
    Funciones::AjustarColumnas(lvData_);
    if (!filas.isEmpty()) {
        lvData_->setCurrentItem(filas.first());
        MostrarNota();
    }
}

void frmInfo_Notas::MostrarNota()
{
    QTreeWidgetItem* i = lvData_->currentItem();
    if (!i) return;
    Nota_->setPlainText(i->text(3));
    viendo_ = true;
    Nota_->setReadOnly(true);
    cGrabar_->setEnabled(false);
    cNuevo_->setEnabled(true);
}

bool frmInfo_Notas::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == Nota_ && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Returns before the base class filter, so Escape goes on to the box itself.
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
        // Only plain typing is converted: an 'a' (97) turned into 'A' (65) is inserted here and
        // the original key is dropped. Characters that come back unchanged take the normal way,
        // and Ctrl and Alt combinations are skipped so that shortcuts keep working.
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

// A refused or failed note stays in the box with writing still on, so the typed text is not lost.
void frmInfo_Notas::Grabar()
{
    const QString nota = Nota_->toPlainText();
    if (!NotaValida(nota)) {
        ui::messages().box(QStringLiteral("ERROR"), QStringLiteral("UNA NOTA DEBE DE POSEER MAS DE 10 CARACTERES"), ui::Icon::Information,
                           ui::Buttons::OkCancel);
        return;
    }
    if (!Funciones::Grabar(SentenciaAgregarNota(cliente(), Sesion::gIdUsuario, nota))) return;
    Refrescar();
    // MostrarNota has already set this state if a note was shown. It is repeated for a reread that
    // failed or gave no rows, where Refrescar leaves the box open for writing.
    cGrabar_->setEnabled(false);
    cNuevo_->setEnabled(true);
    viendo_ = true;
    Nota_->setReadOnly(true);
}

void frmInfo_Notas::Eliminar()
{
    QTreeWidgetItem* i = lvData_->currentItem();
    if (!i || lvData_->topLevelItemCount() == 0) return;
    if (!Funciones::TienePermiso(QStringLiteral("VX04"), Sesion::gIdUsuario)) return;
    const auto motivo = Funciones::PedirTexto(QStringLiteral("Motivo"), QStringLiteral("Ingrese el motivo de la eliminacion"));
    // A cancelled prompt gives no value and ends with the same message as a short reason.
    if (!motivo || !MotivoValido(*motivo)) {
        Funciones::MostrarError(QStringLiteral("El motivo debe ser mayor a 5 caracteres"));
        return;
    }
    // The id is taken before Refrescar, which destroys the row that i points to.
    if (!Funciones::Grabar(SentenciaEliminarNota(i->text(0).toLongLong(), Sesion::gIdUsuario, *motivo))) return;
    Refrescar();
}
