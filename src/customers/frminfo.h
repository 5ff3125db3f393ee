#pragma once
#include "customers/frminfo_logica.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

#include <QMap>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;

// "Zentiq Info": one window per session about one customer, whose twelve lettered entries open panes
// and previews about it once the database allows the user to see that customer. An open window takes
// the new customer and closes the panes of the previous one, so a pane never shows or writes for a
// customer other than the one it was opened for.
class frmInfo : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString idCliente;
        QString nombre;
        // A counter customer's number ("**"); the open window keeps its last one when none is given.
        std::optional<QString> tCliente = {};
    };
    // The open window with this customer, or a new one, shown and brought forward. With an opener it
    // stands beside it (the opener stays enabled) and the opener is refreshed when it closes; without
    // one it is shown on its own.
    static frmInfo* Abrir(QWidget* origen, const Apertura& apertura);
    // The same window, not yet shown: the open one with this customer, or a new one.
    static frmInfo* Preparar(const Apertura& apertura);
    explicit frmInfo(const Apertura& apertura);
    ~frmInfo() override;

    // The open window, if any.
    static frmInfo* Instancia();
    // Closes the open window and its panes (the order form calls it as it closes).
    static void Cerrar();

    void MostrarCliente(const QString& idCliente, const QString& nombre, const QString& tCliente = QString());
    QString idCliente() const;
    int tCliente() const;
    // A pane this window opened and that is still open, by its name; nullptr otherwise.
    QWidget* Panel(const QString& nombre) const;

public slots:
    // A click on entry `indice` (0 = a ... 11 = l).
    void Elegir(int indice);

protected:
    bool event(QEvent* event) override;
    // A click on an entry's label chooses it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Recolorear();
    void CerrarPaneles();
    void abrirPanel(const QString& nombre, const std::function<QWidget*()>& crear);
    void Muestras();
    void Rechazados();
    void DatosGenerales();

    QLabel* IdCliente_ = nullptr;
    QLabel* Nombre_ = nullptr;
    QLabel* tCliente_ = nullptr;
    std::array<QLabel*, 12> lInfo_{};
    QMap<QString, QPointer<QWidget>> paneles_;
};

// What every pane of the information window shares: the customer it was opened for, kept for its
// whole life, and Escape closing it when the pane says so.
class PanelInfo : public ui::Ventana {
    Q_OBJECT
public:
    PanelInfo(const char* nombre, const QString& titulo, const QString& idCliente, int tCliente, bool escapeCierra);
    const QString& cliente() const { return cliente_; }
    int mostrador() const { return mostrador_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool escapeCierra_ = false;
    QString cliente_;
    int mostrador_ = 0;
};

// "Productos mas comprados por el cliente".
class frmInfo_MasCompra : public PanelInfo {
    Q_OBJECT
public:
    frmInfo_MasCompra(const QString& idCliente, int tCliente);

private:
    ui::Lista<customers::info::MasComprado> lvData_;
};

// "Productos que nos puede comprar el cliente".
class frmInfo_Comprar : public PanelInfo {
    Q_OBJECT
public:
    explicit frmInfo_Comprar(const QString& idCliente);

private:
    ui::Lista<customers::info::Comprable> lvData_;
};

// "Llamadas Telemarketing": the calls and, below, the notes of the selected one (read only).
class frmInfo_Llamadas : public PanelInfo {
    Q_OBJECT
public:
    struct Apertura {
        QString idCliente;
    };
    // For the telemarketing windows that show it without the information window.
    static frmInfo_Llamadas* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmInfo_Llamadas(const QString& idCliente);

private:
    void MostrarNotas();
    ui::Lista<customers::info::Llamada> lvData_;
    QPlainTextEdit* Notas_ = nullptr;
};

// "Instrucciones de Despacho": saved for its own customer as it closes, and only when changed.
class frmInfo_Instrucciones : public PanelInfo {
    Q_OBJECT
public:
    explicit frmInfo_Instrucciones(const QString& idCliente);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPlainTextEdit* Despacho_ = nullptr;
    QString leido_;
    bool cargado_ = false;
};

// "Detalle de Saldos de Clientes": the customer's balance by age in the chosen currency, previewed.
class frmInfo_SaldoCliente : public PanelInfo {
    Q_OBJECT
public:
    explicit frmInfo_SaldoCliente(const QString& idCliente);

public slots:
    void Imprimir();

protected:
    // Only the capital I prints, whichever control has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QComboBox* cbMoneda_ = nullptr;
};

namespace customers::info {

// The rejected cheques of a customer previewed (entry g).
void VistaRechazados(const QString& idCliente, const QString& nombre);
// The balance by age of a customer in one currency as of the server's date, previewed.
void VistaAntiguedad(const QString& idCliente, const QString& moneda, const QString& textoMoneda);

}  // namespace customers::info
