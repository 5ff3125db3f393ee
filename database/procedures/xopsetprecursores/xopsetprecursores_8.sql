-- Saves a customer's authorization to buy precursor chemicals (created on its first save).
CREATE OR REPLACE FUNCTION xopsetprecursores_8(p_idcliente text, p_rep text, p_vence date, p_idusuario text, p_estado integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    PERFORM precursores_cliente(v_usuario, p_idcliente, true);
    IF length(btrim(coalesce(p_rep, ''))) <= 5 THEN
        RETURN QUERY SELECT * FROM rechazo('El nombre del Representante / Propietario es Obligatorio');
        RETURN;
    END IF;
    IF length(btrim(p_rep)) > 150 THEN
        RETURN QUERY SELECT * FROM rechazo('EL NOMBRE DEL REPRESENTANTE ADMITE 150 CARACTERES');
        RETURN;
    END IF;
    IF p_vence IS NULL THEN
        RETURN QUERY SELECT * FROM rechazo('La fecha de Vencimiento es Obligatoria');
        RETURN;
    END IF;
    IF p_estado IS NULL OR p_estado NOT IN (0, 1) THEN
        RETURN QUERY SELECT * FROM rechazo('EL ESTADO DE LA AUTORIZACION NO ES VALIDO');
        RETURN;
    END IF;
    INSERT INTO clientes_precursores_autorizacion AS a (idcliente, representante, vencimiento, estado, idusuariocrea)
    VALUES (p_idcliente, btrim(p_rep), p_vence, p_estado = 1, v_usuario)
    ON CONFLICT (idcliente) DO UPDATE
       SET representante = EXCLUDED.representante, vencimiento = EXCLUDED.vencimiento, estado = EXCLUDED.estado,
           idusuariomodifica = v_usuario, fechamodifica = localtimestamp;
    RETURN QUERY SELECT ''::text;
END $$;
