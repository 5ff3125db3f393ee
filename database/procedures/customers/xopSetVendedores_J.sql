-- Adds a commission rate to a seller, on one customer or on all ("" customer).
CREATE OR REPLACE FUNCTION xopsetvendedores_j(p_desde timestamp, p_hasta timestamp, p_idusuario text, p_idvendedor text,
                                              p_idtabla integer DEFAULT 0, p_comision numeric DEFAULT 0,
                                              p_idcliente text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_falla   text := revisar_comision(p_desde, p_hasta, p_idvendedor, p_comision, p_idcliente);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC0') THEN
        RETURN QUERY SELECT texto_sin_acceso('VC0');
        RETURN;
    END IF;
    IF v_falla <> '' THEN
        RETURN QUERY SELECT v_falla;
        RETURN;
    END IF;
    INSERT INTO vendedores_comisiones (idvendedor, desde, hasta, comision, idcliente, idusuariocrea)
    VALUES (p_idvendedor, p_desde::date, p_hasta::date, p_comision, nullif(p_idcliente, ''), v_usuario);
    RETURN QUERY SELECT ''::text;
END $$;
