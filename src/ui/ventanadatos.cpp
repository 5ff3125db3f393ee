/*
 * Assembles the common body of a data-entry window and handles how its boxes and combos behave.
 * VentanaDatos::armar makes the button row, whose save button ends in the virtual alGrabar(), and
 * hands it with the fields and the audit frame to armarFormulario, which stacks them. A combo's
 * code travels in its Tag: mostrarEnCombo writes it when a record is shown, and tagAlElegir
 * rewrites it when the user picks a row.
 */
#include "ui/ventanadatos.h"

#include "ui/combos.h"
#include "ui/controles.h"
#include "ui/teclas.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

Auditoria::Auditoria(QWidget* padre, Estilo estilo) : QGroupBox(QStringLiteral("Informacion de Auditoria"), padre), estilo_(estilo)
{
    setObjectName(QStringLiteral("fraAuditoria"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Generado Por:"), this), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Ultima Modificación:"), this), 1, 0);
    if (estilo == Estilo::Lineas) {
        usuarioCrea_ = ui::control<QLabel>(this, "lGenerado");
        usuarioModifica_ = ui::control<QLabel>(this, "lModificado");
        g->addWidget(usuarioCrea_, 0, 1);
        g->addWidget(usuarioModifica_, 1, 1);
        g->setColumnStretch(1, 1);
        // This style has no date labels: fechaCrea_ and fechaModifica_ stay null, so code that
        // walks the four labels must test them, as limpiar() does.
        return;
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    usuarioCrea_ = ui::control<QLabel>(this, "IdUsuarioCrea");
    fechaCrea_ = ui::control<QLabel>(this, "FechaCrea");
    usuarioModifica_ = ui::control<QLabel>(this, "IdUsuarioModifica");
    fechaModifica_ = ui::control<QLabel>(this, "FechaModifica");
    for (QLabel* l : {usuarioCrea_, fechaCrea_, usuarioModifica_, fechaModifica_}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(150);
    }
    g->addWidget(usuarioCrea_, 0, 1);
    g->addWidget(fechaCrea_, 0, 2);
    g->addWidget(usuarioModifica_, 1, 1);
    g->addWidget(fechaModifica_, 1, 2);
    g->setColumnStretch(2, 1);
}

void Auditoria::mostrar(const DatosAuditoria& d)
{
    if (estilo_ == Estilo::Lineas) {
        auto linea = [](const QString& u, const QString& f) {
            // Trimming drops the blanks left by a missing half: user "ana" with an empty date
            // gives "ana", without the three blanks.
            return (u.isEmpty() && f.isEmpty()) ? QString() : (u + QStringLiteral("   ") + f).trimmed();
        };
        usuarioCrea_->setText(linea(d.usuarioCrea, d.fechaCrea));
        usuarioModifica_->setText(linea(d.usuarioModifica, d.fechaModifica));
        return;
    }
    usuarioCrea_->setText(d.usuarioCrea);
    fechaCrea_->setText(d.fechaCrea);
    usuarioModifica_->setText(d.usuarioModifica);
    fechaModifica_->setText(d.fechaModifica);
}

void Auditoria::limpiar()
{
    for (QLabel* l : {usuarioCrea_, fechaCrea_, usuarioModifica_, fechaModifica_})
        if (l) l->clear();
}

QHBoxLayout* botonesGrabarSalir(QWidget* ventana, const std::function<void()>& grabar)
{
    auto* btActualizar = ui::control<QPushButton>(ventana, "btActualizar", QStringLiteral("Grabar"));
    auto* btRegresar = ui::control<QPushButton>(ventana, "btRegresar", QStringLiteral("Salir"));
    // Inside a QDialog an auto-default button is pressed by Enter; turning it off leaves Enter
    // free to move between fields.
    btActualizar->setAutoDefault(false);
    btRegresar->setAutoDefault(false);
    QObject::connect(btActualizar, &QPushButton::clicked, ventana, grabar);
    QObject::connect(btRegresar, &QPushButton::clicked, ventana, &QWidget::close);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btActualizar);
    botones->addWidget(btRegresar);
    return botones;
}

void armarFormulario(QWidget* ventana, QLayout* campos, QWidget* auditoria, QLayout* botones, int ancho, int alto)
{
    auto* layout = new QVBoxLayout(ventana);
    layout->addLayout(campos);
    layout->addStretch();
    if (auditoria) layout->addWidget(auditoria);
    layout->addLayout(botones);
    ventana->resize(ancho, alto);
    // Must come last: it reaches only the controls the window holds at this moment, and the
    // widgets of `campos` become its children when their layout is added above.
    ui::EnterAvanza(ventana);
}

void bloquear(QLineEdit* caja, bool bloquear)
{
    caja->setReadOnly(bloquear);
    QPalette p = caja->palette();
    // Locking overwrites the box's own Base colour, so unlocking takes it from the application's
    // palette for this kind of widget.
    p.setColor(QPalette::Base, bloquear ? p.color(QPalette::Window) : QApplication::palette(caja).color(QPalette::Base));
    caja->setPalette(p);
}

void tagAlElegir(QComboBox* combo)
{
    // `activated` fires on a user's pick and not on setCurrentIndex, so selecting a row from code
    // leaves the Tag alone.
    QObject::connect(combo, &QComboBox::activated, combo, [combo](int) { ui::setTag(combo, Funciones::CodigoCombo(combo)); });
}

void mostrarEnCombo(QComboBox* combo, const QString& codigo, const QString& nombre)
{
    ui::setTag(combo, codigo);
    if (codigo.isEmpty()) {
        combo->setCurrentIndex(-1);
        return;
    }
    // A code the list lacks gets its row first; the second call then selects it.
    if (!Funciones::SeleccionarCodigoCombo(combo, codigo)) {
        Funciones::AgregarFilaCombo(combo, nombre, codigo);
        Funciones::SeleccionarCodigoCombo(combo, codigo);
    }
}

VentanaDatos::VentanaDatos(QWidget* parent) : Ventana(parent) {}

void VentanaDatos::armar(QLayout* campos, QWidget* auditoria, int ancho, int alto)
{
    // The lambda looks up alGrabar() at the click, so a derived constructor can call armar and its
    // override still runs.
    armarFormulario(this, campos, auditoria, botonesGrabarSalir(this, [this] { alGrabar(); }), ancho, alto);
}

}  // namespace ui
