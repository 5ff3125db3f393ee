#pragma once
#include "base/decimal.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

#include <QDateTime>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// "Integracion de Reservas": who holds reserved stock of one presentation. Its Tag is the presentation;
// the opener stays disabled until it closes. Esc closes it.
class frmCon_Reservas : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString idPresentacion{};  // sent as it is: the server answers for what is not a presentation
        QString producto{};        // the heading
    };
    static frmCon_Reservas* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCon_Reservas(const Apertura& apertura);

    // One holder of the presentation's stock, as xopGetReservas answers it.
    struct Reserva {
        QString tipo, serie, numero;
        QDateTime fecha;
        QString usuario, bodega, lote;
        base::Decimal cantidad;
        QString presentacion, cliente;
    };
    // The holders; nothing when the read failed.
    static std::optional<std::vector<Reserva>> Leer(shell::Llamadas& db, const QString& idPresentacion);

    void Cargar();

protected:
    void alAbrir() override { Cargar(); }
    void alReactivar() override { Cargar(); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    ui::Lista<Reserva> lvData_;
};
