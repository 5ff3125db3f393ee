/*
 * Shows one order's instructions in a small editing window that reads them when it appears and
 * writes them back when it goes away. The constructor stores the order's key as the window's tag,
 * and both Cargar and closeEvent take it from there, so the tag must not change while the window
 * lives. Leer and Guardar are static and work from the key alone, with no window needed.
 */
#include "reports/frmcon_notas.h"

#include "shell/llamadas.h"
#include "ui/controles.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

frmCon_Notas* frmCon_Notas::Abrir(QWidget*, const Apertura& apertura)
{
    // Beside its opener, which stays enabled and is not refreshed when this closes.
    auto* w = new frmCon_Notas(apertura);
    ui::abrirHija(nullptr, w);
    return w;
}

frmCon_Notas::frmCon_Notas(const Apertura& a)
{
    setObjectName(QStringLiteral("frmCon_Notas"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.clave);
    Titulo_ = ui::control<QLabel>(this, "Titulo", a.titulo);
    QFont f = Titulo_->font();
    f.setBold(true);
    Titulo_->setFont(f);
    Instrucciones_ = ui::control<QPlainTextEdit>(this, "Instrucciones");
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Titulo_);
    raiz->addWidget(Instrucciones_, 1);
    resize(520, 260);
}

std::optional<QString> frmCon_Notas::Leer(shell::Llamadas& db, const QString& clave)
{
    db::RecordSet rs;
    if (!db.consultar(db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("Q")).text(QStringLiteral("PED_ID"), clave), rs))
        return std::nullopt;
    // No row gives an empty text, which keeps an order without instructions apart from a failed
    // read.
    return rs.eof() ? QString() : rs.text(QStringLiteral("INSTRUCCIONES"));
}

bool frmCon_Notas::Guardar(shell::Llamadas& db, const QString& clave, const QString& texto)
{
    return db.grabar(db::Statement::opcion(QStringLiteral("xopSetPedidos"), QStringLiteral("P"))
                         .text(QStringLiteral("PED_ID"), clave)
                         .text(QStringLiteral("INSTRUCCIONES"), texto));
}

void frmCon_Notas::Cargar()
{
    // A failed read leaves the box as it was; a missing row empties it.
    if (const auto texto = Leer(shell::Llamadas::Reales(), tag())) Instrucciones_->setPlainText(*texto);
}

void frmCon_Notas::closeEvent(QCloseEvent* event)
{
    // Saved once, whether the text changed or not; a refusal is shown by the write.
    if (!guardada_) {
        // Set before the write, so a second close event arriving while a refusal is on screen does
        // not save again.
        guardada_ = true;
        Guardar(shell::Llamadas::Reales(), tag(), Instrucciones_->toPlainText());
    }
    ui::Ventana::closeEvent(event);
}

void frmCon_Notas::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    ui::Ventana::keyPressEvent(event);
}
