#pragma once
#include "orders/detallepedido.h"
#include "orders/frmmov_autorizaciones_logica.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

class QLabel;

// "Desgloce del Pedido" of the credit queue: the order with the customer's limit and what it has on
// its way to an invoice, approved with 'G' or refused with 'I'. From it: the balance by age ("Saldo"),
// the order's instructions ("Notas"), the customer's pending orders (a click on PendienteF) and the
// customer's information. Re-reads the order on every activation; closes after a decision the server
// accepted, and stays with the server's text after a refusal.
class frmMov_AutorizacionesCreData : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString serie{};
        int numero = 0;
    };
    static frmMov_AutorizacionesCreData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmMov_AutorizacionesCreData(const Apertura& apertura);

    void Cargar();
    void Autorizar();
    void Rechazar();
    void Saldo();
    void Notas();
    void Pendientes();
    void Info();

protected:
    void alAbrir() override { Cargar(); }
    void alReactivar() override { Cargar(); }
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void decidir(bool autoriza);

    Apertura apertura_;
    QString sello_;
    detallepedido::Cabecera cab_;
    QLabel* LIMITE_ = nullptr;
    QLabel* PendienteF_ = nullptr;
    ui::Lista<AutorizacionesLogica::LineaCredito> lvData_;
};

// The customer's orders on their way to an invoice; its Tag is the customer, its caption the caller's.
class frmMov_AutorizacionesCrePed : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString idCliente{};
        QString titulo{};
    };
    static frmMov_AutorizacionesCrePed* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmMov_AutorizacionesCrePed(const Apertura& apertura);
    void Cargar();

protected:
    void alAbrir() override { Cargar(); }
    void alReactivar() override { Cargar(); }
    void keyPressEvent(QKeyEvent* e) override;

private:
    ui::Lista<AutorizacionesLogica::Pendiente, ui::VistaTabla> vsData_;
};
