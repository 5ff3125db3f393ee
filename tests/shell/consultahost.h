#pragma once
// A stand-in for the windows that open the shared look-ups: named boxes, labels and buttons, a
// counter of refreshes on return, and the public operations the look-ups call back.
#include "ui/consulta.h"
#include "ui/ventana.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

class HostVentana : public ui::Ventana {
public:
    explicit HostVentana(const QString& nombre)
    {
        setObjectName(nombre);
        new QVBoxLayout(this);
        show();
    }
    QLineEdit* caja(const QString& nombre, const QString& texto = QString())
    {
        auto* c = new QLineEdit(texto, this);
        c->setObjectName(nombre);
        layout()->addWidget(c);
        return c;
    }
    QLabel* etiqueta(const QString& nombre, const QString& texto = QString())
    {
        auto* l = new QLabel(texto, this);
        l->setObjectName(nombre);
        layout()->addWidget(l);
        return l;
    }
    QPushButton* boton(const QString& nombre)
    {
        auto* b = new QPushButton(nombre, this);
        b->setObjectName(nombre);
        layout()->addWidget(b);
        return b;
    }
    // The request a caller of this window would fill: itself as the origin.
    ui::ProtocoloConsulta protocolo(int tipo, const QString& estilo = QString())
    {
        ui::ProtocoloConsulta p;
        p.tipo = tipo;
        p.modoRetorno = estilo;
        p.origen = this;
        return p;
    }
    // The same request with its targets: new boxes `txt` and `obj`, labels `lbl` and `lbl2` ("" = none).
    ui::ProtocoloConsulta protocolo(int tipo, const QString& estilo, const QString& txt, const QString& obj,
                                    const QString& lbl, const QString& lbl2 = QString())
    {
        ui::ProtocoloConsulta p = protocolo(tipo, estilo);
        if (!txt.isEmpty()) p.txtDestino = caja(txt);
        if (!obj.isEmpty()) p.objDestino = caja(obj);
        if (!lbl.isEmpty()) p.lblDestino = etiqueta(lbl);
        if (!lbl2.isEmpty()) p.lblDestino2 = etiqueta(lbl2);
        return p;
    }
    int refrescos = 0;
    int devoluciones = 0;
    // The caller's operation a look-up calls back after its statement (a reload).
    std::function<void()> contarDevolucion()
    {
        return [this] { ++devoluciones; };
    }
    // The same as the look-up protocol's hand-back, which receives the chosen row.
    std::function<bool(const ui::Fila&)> contarEleccion()
    {
        return [this](const ui::Fila&) {
            ++devoluciones;
            return true;
        };
    }

protected:
    void alReactivar() override { ++refrescos; }
};

namespace consultatest {

// Closes every look-up left open by a failed check, so the next test starts clean.
inline void cerrarTodo()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Window deletion on close is deferred; run it so the opener sees the close.
inline void procesarCierre()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A return to the window from another window of the program, once the events of the last one ran.
inline void volverA(ui::Ventana* w)
{
    // Its first activation (the showing) must have passed, or the return would fold into it.
    if (w->isVisible()) (void)QTest::qWaitForWindowActive(w, 200);
    QTest::qWait(5);
    w->reactivar();
}

inline void tecla(QWidget* w, Qt::Key k)
{
    QTest::keyClick(w, k);
}

// Types `texto` into the look-up's search box and presses Enter; answers the box.
inline QLineEdit* buscar(QWidget* w, const QString& texto, const QString& caja = QStringLiteral("Consulta"))
{
    auto* c = w->findChild<QLineEdit*>(caja);
    c->setText(texto);
    tecla(c, Qt::Key_Return);
    return c;
}

}  // namespace consultatest
