#include "shell/consultas_comun.h"

#include "shell/conexion.h"
#include "ui/consulta.h"
#include "ui/messages.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace consultas {

bool Leer(const db::Statement& sentencia, db::RecordSet& rs)
{
    return Funciones::Consultar(sentencia, rs);
}

bool Escribir(const db::Statement& sentencia)
{
    db::RecordSet rs;
    if (!Funciones::Consultar(sentencia, rs)) return false;
    const QString no = ui::rechazo(rs);
    if (no.isEmpty()) return true;
    Funciones::MostrarError(no);
    return false;
}

void Teclas::instalar(QWidget* control, Manejador manejador)
{
    control->installEventFilter(new Teclas(control, std::move(manejador)));
}

bool Teclas::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) return manejador_(static_cast<QKeyEvent*>(e));
    return QObject::eventFilter(o, e);
}

namespace {
class SeleccionarAlEntrar : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn) {
            auto* caja = static_cast<QLineEdit*>(o);
            // After the click that gave the focus has placed the cursor.
            QTimer::singleShot(0, caja, [caja] { caja->selectAll(); });
        }
        return false;
    }
};
}  // namespace

void prepararBusqueda(QLineEdit* caja, int maximo, bool mayusculas)
{
    caja->setMaxLength(maximo);
    caja->installEventFilter(new SeleccionarAlEntrar(caja));
    if (mayusculas) {
        QObject::connect(caja, &QLineEdit::textEdited, caja, [caja](const QString& t) {
            const QString arriba = t.toUpper();
            if (arriba == t) return;
            const int pos = caja->cursorPosition();
            caja->setText(arriba);
            caja->setCursorPosition(pos);
        });
    }
}

}  // namespace consultas
