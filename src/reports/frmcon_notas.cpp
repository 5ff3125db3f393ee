#include "reports/frmcon_notas.h"

#include "shell/conexion.h"
#include "ui/controles.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

frmCon_Notas::frmCon_Notas(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCon_Notas"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    Titulo_ = ui::control<QLabel>(this, "Titulo", a.valores.value(QStringLiteral("Titulo")).toString());
    QFont f = Titulo_->font();
    f.setBold(true);
    Titulo_->setFont(f);
    Instrucciones_ = ui::control<QPlainTextEdit>(this, "Instrucciones");
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Titulo_);
    raiz->addWidget(Instrucciones_, 1);
    resize(520, 260);
}

void frmCon_Notas::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    Cargar();
}

void frmCon_Notas::alReactivar() { Cargar(); }

void frmCon_Notas::Cargar()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("Q")).text(QStringLiteral("PED_ID"), tag()), rs))
        return;
    Instrucciones_->setPlainText(rs.eof() ? QString() : rs.text(QStringLiteral("INSTRUCCIONES")));
}

void frmCon_Notas::closeEvent(QCloseEvent* event)
{
    // Saved once, whether the text changed or not; a refusal is shown by the write.
    if (!guardada_) {
        guardada_ = true;
        Funciones::Grabar(db::Statement::opcion(QStringLiteral("xopSetPedidos"), QStringLiteral("P"))
                              .text(QStringLiteral("PED_ID"), tag())
                              .text(QStringLiteral("INSTRUCCIONES"), Instrucciones_->toPlainText()));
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
