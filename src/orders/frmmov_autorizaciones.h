#pragma once
#include "orders/frmmov_autorizaciones_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

#include <QStringList>
#include <optional>

// The approvers' queues: a list rebuilt from the server every time the user comes back to it, whose
// chosen entry opens its detail view. While the detail is open the queue is disabled, so the entry it
// shows cannot change under it. Esc anywhere on the queue closes it.
class ColaAutorizaciones : public ui::Ventana {
    Q_OBJECT
public:
    struct Clave {
        QString serie;   // the entry's own text (empty for a quotation)
        int numero = 0;
    };

    // The selected entry; nothing on an empty list.
    std::optional<Clave> Seleccionado() const;
    void Refrescar();
    // Opens the detail view of the selected entry; an empty list does nothing.
    void AbrirDetalle();

protected:
    using Columnas = QList<ui::ColumnaFila<AutorizacionesLogica::FilaCola>>;
    ColaAutorizaciones(const char* nombre, const QString& titulo, Columnas columnas);
    // The queue's rows; nothing when the statement failed (the list is then left as it was).
    virtual std::optional<std::vector<AutorizacionesLogica::FilaCola>> Cargar() = 0;
    virtual void abrirDetalle(const Clave& clave) = 0;
    // A quotation is keyed by its number alone.
    virtual bool porNumero() const { return false; }
    void alAbrir() override { Refrescar(); }
    void alReactivar() override { Refrescar(); }
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // The quotation queue does not see Esc pressed in its list or button.
    bool previsualizaTeclas_ = true;

private:
    ui::Lista<AutorizacionesLogica::FilaCola> lvData_;
};

// "Autorizacion de Pedidos" (VM1): the orders waiting for their prices to be approved.
class frmMov_AutorizacionesPre : public ColaAutorizaciones {
    Q_OBJECT
public:
    explicit frmMov_AutorizacionesPre(const shell::ArgumentosVentana& argumentos = {});
    void CargarPedidos() { Refrescar(); }

protected:
    std::optional<std::vector<AutorizacionesLogica::FilaCola>> Cargar() override;
    void abrirDetalle(const Clave& clave) override;
};

// "Autorizacion de Pedidos" (VM2): the orders waiting for their credit to be approved.
class frmMov_AutorizacionesCre : public ColaAutorizaciones {
    Q_OBJECT
public:
    explicit frmMov_AutorizacionesCre(const shell::ArgumentosVentana& argumentos = {});
    void CargarPedidos() { Refrescar(); }

protected:
    std::optional<std::vector<AutorizacionesLogica::FilaCola>> Cargar() override;
    void abrirDetalle(const Clave& clave) override;
};

// "Autorizacion de Cotizaciones" (VM20, installation 23): the telemarketing quotations waiting for
// approval; the entry's text is the quotation number.
class frmMov_AutorizacionesCot : public ColaAutorizaciones {
    Q_OBJECT
public:
    explicit frmMov_AutorizacionesCot(const shell::ArgumentosVentana& argumentos = {});
    void CargarCotizaciones() { Refrescar(); }

protected:
    std::optional<std::vector<AutorizacionesLogica::FilaCola>> Cargar() override;
    void abrirDetalle(const Clave& clave) override;
    bool porNumero() const override { return true; }
};
