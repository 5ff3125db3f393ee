-- A customer's authorization to buy precursor chemicals; Existe 0 with empty fields when it has none.
CREATE OR REPLACE FUNCTION xopgetprecursores_9(p_idcliente text)
RETURNS TABLE ("Existe" integer, "Representante" text, "Vencimiento" date, "Estado" boolean, "IdUsuarioCrea" text,
               "FechaCrea" timestamp, "IdUsuarioModifica" text, "FechaModifica" timestamp)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    PERFORM precursores_cliente(v_usuario, p_idcliente, false);
    RETURN QUERY
    SELECT 1, a.representante::text, a.vencimiento, a.estado, a.idusuariocrea, a.fechacrea, a.idusuariomodifica, a.fechamodifica
    FROM clientes_precursores_autorizacion a WHERE a.idcliente = p_idcliente;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 0, ''::text, NULL::date, false, ''::text, NULL::timestamp, ''::text, NULL::timestamp;
    END IF;
END $$;
