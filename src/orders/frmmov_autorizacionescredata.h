#pragma once
#include "orders/detallepedido.h"
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QPointer>

class QLabel;
class QTreeWidget;
namespace ui {
class Grilla;
}

// "Desgloce del Pedido" of the credit queue: the order with the customer's limit and what it has on
// its way to an invoice, approved with 'G' or refused with 'I'. From it: the balance by age ("Saldo"),
// the order's instructions ("Notas"), the customer's pending orders (a click on PendienteF) and the
// customer's information. Re-reads the order on every activation; closes after a decision the server
// accepted, and stays with the server's text after a refusal.
class frmMov_AutorizacionesCreData : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmMov_AutorizacionesCreData(const shell::ArgumentosVentana& argumentos = {});

    void Cargar();
    void Autorizar();
    void Rechazar();
    void Saldo();
    void Notas();
    void Pendientes();
    void Info();

protected:
    void showEvent(QShowEvent* event) override;
    void alReactivar() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool clave(QString& serie, int& numero) const;
    void decidir(const QString& selector);

    QPointer<QWidget> cola_;
    QString serie_;
    int numero_ = 0;
    QString sello_;
    detallepedido::Cabecera cab_;
    QLabel* LIMITE_ = nullptr;
    QLabel* PendienteF_ = nullptr;
    QTreeWidget* lvData_ = nullptr;
};

// The customer's orders on their way to an invoice; its Tag is the customer, its caption the caller's.
class frmMov_AutorizacionesCrePed : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmMov_AutorizacionesCrePed(const shell::ArgumentosVentana& argumentos = {});
    void Cargar();

protected:
    void showEvent(QShowEvent* event) override;
    void alReactivar() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    ui::Grilla* vsData_ = nullptr;
};
